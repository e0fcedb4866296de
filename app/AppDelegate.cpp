/*
 * Forwards the creation hook to AppComposer, keeping no application here.
 */
#include "app/AppDelegate.h"

#include "app/AppComposer.h"

namespace qh {

std::shared_ptr<ui::FrameworkApp> AppDelegate::CreateApplication() {
  return AppComposer::ComposeApplication();
}

}  // namespace qh
