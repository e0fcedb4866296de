#pragma once

#include <string>
#include <string_view>

namespace qh::host {

// Text from outside (an argument, a file name, an environment variable) in single quotes for a
// message of one line: its control characters are written as escapes (\n, \t, \x1b), so that
// no input can break the line or reach the terminal as a control sequence.
std::string Quoted(std::string_view text);

// A message of someone else's (Qt's) that may carry text from outside: its control characters
// but the newlines and tabs that lay it out are written as escapes, as Quoted writes them.
std::string Escaped(std::string_view message);

}  // namespace qh::host
