#pragma once

#include <string_view>

namespace ui {

// Speaks short notices to users of assistive technology, through the platform the
// application runs on.
class ScreenReader {
 public:
  // Hands `text` to the running platform; nothing happens without one.
  static void Announce(std::string_view text);
};

}  // namespace ui
