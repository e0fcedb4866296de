#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/common/AppIdentity.h"

namespace qh::host {

enum class AppearanceChoice { Light, Dark, System };

// The program's command line.
struct Options {
  AppearanceChoice appearance = AppearanceChoice::System;
  std::int64_t taps = 0;
  std::string screenshot;  // empty: none
  int width = 390;
  int height = 844;
  bool quitAfterFirstFrame = false;
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // one line; empty when the command line is good
};

inline constexpr std::int64_t kMaxTaps = 100'000'000;
// Down to this size the page shows everything, wrapping and scrolling.
inline constexpr int kMinSide = 200;
inline constexpr int kMaxSide = 8192;

// Parses the arguments after the program name.
ParsedOptions ParseOptions(std::span<const std::string> args);

// The help text, naming the program and the app as `app` does.
std::string UsageText(const AppIdentity& app);

}  // namespace qh::host
