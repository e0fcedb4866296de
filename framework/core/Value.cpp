/*
 * Names each kind of value in words, returning views of string literals, which stay valid for the
 * life of the program.
 */
#include "framework/core/Value.h"

namespace ui {

std::string_view KindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Empty:
      return "nothing";
    case ValueKind::Bool:
      return "boolean";
    case ValueKind::Int32:
      return "int32";
    case ValueKind::Single:
      return "single";
    case ValueKind::Double:
      return "double";
    case ValueKind::Text:
      return "text";
    case ValueKind::Thickness:
      return "thickness";
    case ValueKind::Point:
      return "point";
    case ValueKind::Placement:
      return "placement";
    case ValueKind::GridLengths:
      return "grid lengths";
    case ValueKind::Enum:
      return "enumeration";
    case ValueKind::Object:
      return "object";
  }
  // Reached only by a number outside the enumeration. With no default case above, compilers can
  // warn when a new kind is not handled.
  return "unknown";
}

}  // namespace ui
