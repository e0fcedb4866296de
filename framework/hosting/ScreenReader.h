#pragma once

#include <functional>
#include <string_view>

namespace ui {

// Speaks short notices to users of assistive technology. The platform installs the sink.
class ScreenReader {
 public:
  using Sink = std::function<void(std::string_view text)>;

  static void Announce(std::string_view text);
  // Installs the platform's sink and returns the one it replaces.
  static Sink SetSink(Sink sink);
};

}  // namespace ui
