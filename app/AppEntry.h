#pragma once

#include <span>
#include <string>

namespace qh {

// Where the process enters the application.
class AppEntry {
 public:
  AppEntry() = default;
  // Hands the arguments, unread, to the platform's main loop with AppDelegate as the
  // application delegate; returns the exit status once the loop ends.
  static int Main(std::span<const std::string> args);
};

}  // namespace qh
