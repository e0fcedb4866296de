// The web page's module entry: this app, the same as the desktop program's, handed to the DOM
// host.
#include "app/AppDelegate.h"
#include "app/AppIdentity.h"
#include "framework/hosting/ClassRegistry.h"
#include "platform/web/program/WebProgram.h"

int main() {
  // The host makes the delegate by the name the identity gives.
  ui::ClassRegistry::Register(qh::AppDelegate::kType);
  return qh::web::RunWebProgram({.program = qh::identity::kProgram,
                                 .title = qh::identity::kTitle,
                                 .id = qh::identity::kId,
                                 .version = qh::identity::kVersion,
                                 .delegate = qh::identity::kDelegate});
}
