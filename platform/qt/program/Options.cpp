/*
 * Turns the command line into checked settings, or into one line saying what is wrong with it, and
 * words the help text. The arguments are walked once, left to right: each is split at its first
 * '=', matched against the known names, checked for repetition, and its value validated before it
 * is stored. The first fault ends the walk, so `error` must be looked at before `options`, which
 * may be partly filled by then. Nothing here prints or exits; that is left to the caller.
 */
#include "platform/qt/program/Options.h"

#include <cctype>
#include <charconv>
#include <set>
#include <string_view>

#include "platform/qt/program/Quoted.h"

namespace qh::host {
namespace {

// A whole decimal number within [min, max], or nothing.
bool ParseNumber(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& out) {
  if (text.empty()) return false;
  std::int64_t value = 0;
  // from_chars skips no spaces, takes no '+' and reports overflow. It stops at the first
  // non-digit, so "12a" is caught by comparing `end`. `out` changes only on success.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  if (value < min || value > max) return false;
  out = value;
  return true;
}

bool EndsWithPng(std::string_view path) {
  // Something must precede the extension: "a.png" passes, ".png" alone does not.
  if (path.size() < 5) return false;
  std::string tail(path.substr(path.size() - 4));
  // Through unsigned char, as tolower is undefined for the negative values non-ASCII bytes may
  // have as plain char.
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".png";
}

}  // namespace

std::string UsageText(const AppIdentity& app) {
  return "Usage: " + std::string(app.program) +
         " [options]\n"
         "Opens " +
         std::string(app.title) +
         " in a window.\n"
         "\n"
         "  --appearance light|dark|system  colours to show (default: system, the desktop's\n"
         "                                  preference, light when it is unknown)\n"
         "  --taps N                        tap the page's default action N times once shown\n"
         "  --screenshot FILE.png           save the window after the taps, then exit\n"
         "  --size WIDTHxHEIGHT             window size from 200x200 (default 390x844)\n"
         "  --quit-after-first-frame        exit as soon as the page has been painted\n"
         "  --help                          show this help\n"
         "  --version                       show the version\n"
         "\n"
         "Without a display the program runs on Qt's offscreen platform.\n";
}

ParsedOptions ParseOptions(std::span<const std::string> args) {
  ParsedOptions result;
  Options& o = result.options;
  std::set<std::string> seen;
  const auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };

  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    bool hasValue = false;
    if (name.rfind("--", 0) != 0)
      return fail("unexpected argument " + Quoted(name) + " (see --help)");
    if (const auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      hasValue = true;
    }
    const bool takesValue =
        name == "--appearance" || name == "--taps" || name == "--screenshot" || name == "--size";
    const bool flag = name == "--quit-after-first-frame" || name == "--help" || name == "--version";
    if (!takesValue && !flag) return fail("unknown option " + Quoted(name) + " (see --help)");
    // Compared after the value is cut off, so "--taps 3 --taps=4" counts as a repeat.
    if (!seen.insert(name).second) return fail(name + " is given more than once");
    if (flag) {
      if (hasValue) return fail(name + " takes no value");
      if (name == "--help") o.help = true;
      if (name == "--version") o.version = true;
      if (name == "--quit-after-first-frame") o.quitAfterFirstFrame = true;
      continue;
    }
    if (!hasValue) {
      if (i + 1 >= args.size()) return fail(name + " needs a value");
      // Taken as it stands, even if it starts with "--", and skipped by the loop. An empty value
      // after '=' does not reach here: "--taps=" fails as a number instead of taking the next
      // argument.
      value = args[++i];
    }

    if (name == "--appearance") {
      if (value == "light") {
        o.appearance = AppearanceChoice::Light;
      } else if (value == "dark") {
        o.appearance = AppearanceChoice::Dark;
      } else if (value == "system") {
        o.appearance = AppearanceChoice::System;
      } else {
        return fail("--appearance must be light, dark or system, not " + Quoted(value));
      }
    } else if (name == "--taps") {
      if (!ParseNumber(value, 0, kMaxTaps, o.taps)) {
        return fail("--taps must be a whole number from 0 to " + std::to_string(kMaxTaps) +
                    ", not " + Quoted(value));
      }
    } else if (name == "--screenshot") {
      if (!EndsWithPng(value)) return fail("--screenshot needs a file name ending in .png");
      o.screenshot = value;
    } else if (name == "--size") {
      const auto x = value.find('x');
      std::int64_t w = 0, h = 0;
      // The npos test must come first: x + 1 would wrap to 0, and "800" would be read as 800x800.
      // With "800x600x2" the second part is "600x2", which ParseNumber refuses.
      if (x == std::string::npos ||
          !ParseNumber(std::string_view(value).substr(0, x), kMinSide, kMaxSide, w) ||
          !ParseNumber(std::string_view(value).substr(x + 1), kMinSide, kMaxSide, h)) {
        return fail("--size must be WIDTHxHEIGHT, each from " + std::to_string(kMinSide) + " to " +
                    std::to_string(kMaxSide) + ", not " + Quoted(value));
      }
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    }
  }
  // Checked after the loop, so the order of the options does not matter. "--taps 0" is accepted
  // here, as it asks for nothing.
  if (o.quitAfterFirstFrame && (o.taps > 0 || !o.screenshot.empty())) {
    return fail(std::string("--quit-after-first-frame cannot go with ") +
                (o.taps > 0 ? "--taps" : "--screenshot") +
                ": it ends the program before they are done");
  }
  return result;
}

}  // namespace qh::host
