#pragma once

#include <string>
#include <string_view>

#include "platform/common/AppIdentity.h"

namespace qh::host {

// The app this process runs, as RunProgram was handed it: what the host's messages, the files
// it keeps and its window are named after. One per process, like the program itself; until
// RunProgram sets it (a test that makes the platform itself), a neutral one named "app".
const AppIdentity& ProgramIdentity();
void SetProgramIdentity(const AppIdentity& app);

// "<program> <version>", as --version says it and as what a kept file was made by.
std::string ProgramAndVersion();

// Writes `line` on standard error after the program's name, as one line.
void SayOnStandardError(std::string_view line);

}  // namespace qh::host
