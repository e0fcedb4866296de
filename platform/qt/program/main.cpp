#include "platform/qt/program/Program.h"

int main(int argc, char** argv) {
  return qh::host::RunProgram(argc, argv);
}
