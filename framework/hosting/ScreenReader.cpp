/*
 * Forwards notices to the newest installed platform, dropping them without one.
 */
#include "framework/hosting/ScreenReader.h"

#include "framework/hosting/Platform.h"

namespace ui {

void ScreenReader::Announce(std::string_view text) {
  if (Platform* platform = Platform::Current()) platform->Announce(text);
}

}  // namespace ui
