// The desktop program's entry: this app, handed to the Qt host.
#include "app/AppDelegate.h"
#include "app/AppIdentity.h"
#include "framework/hosting/ClassRegistry.h"
#include "platform/qt/program/Program.h"

namespace {

// The program's first code: run before the libraries' initialisers, and before main.
void HoldSignalsFromTheStart(int, char**, char**) {
  qh::host::HoldTerminationSignals();
}
[[gnu::used,
  gnu::section(".preinit_array")]] void (*gHoldSignals)(int, char**,
                                                        char**) = &HoldSignalsFromTheStart;

}  // namespace

int main(int argc, char** argv) {
  // The host makes the delegate by the name the identity gives.
  ui::ClassRegistry::Register(qh::AppDelegate::kType);
  return qh::host::RunProgram(argc, argv,
                              {.program = qh::identity::kProgram,
                               .title = qh::identity::kTitle,
                               .id = qh::identity::kId,
                               .version = qh::identity::kVersion,
                               .delegate = qh::identity::kDelegate});
}
