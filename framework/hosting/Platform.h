#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "framework/hosting/ApplicationDelegate.h"
#include "framework/hosting/FontCollection.h"
#include "framework/hosting/Window.h"

namespace ui {

// What the framework needs from the system it runs on. Like the system itself, it is one per
// process: constructing one installs it (the newest wins), destroying it uninstalls it.
class Platform {
 public:
  Platform();
  virtual ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  static Platform* Current();

  // Runs the application's main loop with `delegate` receiving the application's events, and
  // returns the exit status when the loop ends.
  virtual int Run(std::span<const std::string> args, const char* principalClass,
                  std::shared_ptr<ApplicationDelegate> delegate) = 0;
  // Makes `window` visible, with the application's bundled fonts available.
  virtual void ShowWindow(Window& window, const FontCollection& fonts) = 0;
  // Hands a short notice to the user's screen reader.
  virtual void Announce(std::string_view text) = 0;
  // Runs `step`, the next part of a longer piece of work (the launch): at once, or, where the
  // event loop is shared with the user's input and the page is already on screen, in a task of
  // its own, so that taps and frames get their turn between the parts.
  virtual void RunStep(std::function<void()> step) { step(); }
};

// Creates the delegate class registered under `delegateClass` and runs the installed
// platform's main loop with it. Throws std::logic_error when no platform is installed or no
// delegate class has that name.
int ApplicationMain(std::span<const std::string> args, const char* principalClass,
                    std::string_view delegateClass);
// Registers `delegateType` under its name first.
int ApplicationMain(std::span<const std::string> args, const char* principalClass,
                    const TypeInfo& delegateType);

}  // namespace ui
