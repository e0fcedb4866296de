#pragma once

#include <string>
#include <string_view>

namespace qh::host {

// Text from outside (an argument, a file name) in single quotes for a message of one line: its
// control characters are written as escapes (\n, \t, \x1b), so that no input can break the
// line or reach the terminal as a control sequence.
std::string Quoted(std::string_view text);

}  // namespace qh::host
