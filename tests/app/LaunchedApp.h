#pragma once

#include <string>
#include <vector>

#include "app/AppEntry.h"
#include "framework/hosting/Window.h"
#include "pages/WelcomePage.h"
#include "platform/headless/HeadlessPlatform.h"

namespace qh {

// Seeds a page's tap count, to reach the top of its range without two billion taps.
class WelcomePageTestAccess {
 public:
  static void SeedTapCount(WelcomePage& page, std::int32_t count) { page.tapCount = count; }
};

namespace testing {

// The application launched from its entry point on the headless platform.
struct LaunchedApp {
  ui::HeadlessPlatform platform;
  int exitStatus;

  explicit LaunchedApp(const std::vector<std::string>& args = {})
      : exitStatus(AppEntry::Main(args)) {}

  WelcomePage& Page() const {
    return dynamic_cast<WelcomePage&>(*platform.ShownWindow()->VisiblePage());
  }
  ui::Button& Counter() const { return Page().CounterButton(); }
};

}  // namespace testing
}  // namespace qh
