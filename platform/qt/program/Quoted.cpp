#include "platform/qt/program/Quoted.h"

#include <cstdio>

namespace qh::host {
namespace {

// `text` with its control characters as escapes; newlines and tabs kept where `keepLayout`.
std::string Escape(std::string_view text, bool keepLayout) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (keepLayout && (c == '\n' || c == '\t')) {
      escaped += c;
    } else if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\t') {
      escaped += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      escaped += escape;
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace

std::string Quoted(std::string_view text) {
  // Appended rather than "'" + ...: GCC 12 at -O3 reports an overlap in that insert that
  // cannot happen (-Wrestrict).
  std::string quoted(1, '\'');
  quoted += Escape(text, false);
  quoted += '\'';
  return quoted;
}

std::string Escaped(std::string_view message) {
  return Escape(message, true);
}

}  // namespace qh::host
