#include "framework/hosting/ScreenReader.h"

#include <utility>

namespace ui {
namespace {
ScreenReader::Sink& CurrentSink() {
  static ScreenReader::Sink sink;
  return sink;
}
}  // namespace

void ScreenReader::Announce(std::string_view text) {
  if (const auto& sink = CurrentSink()) sink(text);
}

ScreenReader::Sink ScreenReader::SetSink(Sink sink) {
  return std::exchange(CurrentSink(), std::move(sink));
}

}  // namespace ui
