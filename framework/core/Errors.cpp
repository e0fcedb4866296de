#include "framework/core/Errors.h"

namespace ui {
namespace {
std::string WithPosition(const std::string& what, SourcePosition p) {
  if (!p.hasPosition) return what;
  return "line " + std::to_string(p.line) + ", column " + std::to_string(p.column) + ": " + what;
}
}  // namespace

ResourceError::ResourceError(const std::string& what, SourcePosition position)
    : std::runtime_error(WithPosition(what, position)), position_(position) {}

}  // namespace ui
