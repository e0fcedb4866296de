/*
 * Keeps one process-wide identity, from which the version text and the prefix of standard error
 * lines are built anew at each call.
 */
#include "platform/qt/program/ProgramIdentity.h"

#include <cstdio>

namespace qh::host {
namespace {

AppIdentity gProgram{"app", "App", "", "0", ""};

}  // namespace

const AppIdentity& ProgramIdentity() {
  return gProgram;
}

void SetProgramIdentity(const AppIdentity& app) {
  gProgram = app;
}

std::string ProgramAndVersion() {
  std::string text(gProgram.program);
  text.append(" ").append(gProgram.version);
  return text;
}

// Joined first and written in one call.
void SayOnStandardError(std::string_view line) {
  std::string text = MessagePrefix(gProgram);
  text.append(line).append("\n");
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace qh::host
