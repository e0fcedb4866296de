#pragma once

#include <string_view>

// Standard output, where the program prints its notices, written so that a failure is never
// taken for success: a full disk, a closed descriptor or a reader that went away is an error.
namespace qh::host {

// Call first thing. Standard input, output and error that the program was started without are
// opened on /dev/null, so that no file Qt opens later takes their numbers (and receives what
// is printed); output that was closed is remembered, and writing to it then fails.
void GuardStandardDescriptors();

// Writes `text` and flushes it. Throws std::runtime_error with one line ("cannot write to
// standard output: ...") when that fails.
void WriteStandardOutput(std::string_view text);

}  // namespace qh::host
