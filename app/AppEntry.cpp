/*
 * Starts the platform's loop, naming the delegate by type, not instance.
 */
#include "app/AppEntry.h"

#include "app/AppDelegate.h"
#include "framework/hosting/Platform.h"

namespace qh {

int AppEntry::Main(std::span<const std::string> args) {
  return ui::ApplicationMain(args, nullptr, AppDelegate::kType);
}

}  // namespace qh
