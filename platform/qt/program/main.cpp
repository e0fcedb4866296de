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
  return qh::host::RunProgram(argc, argv);
}
