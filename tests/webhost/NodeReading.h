#pragma once

#include <emscripten/val.h>

#include <string>

// What the DOM host's tests read of a node of the recording document.
namespace qh::web::testing {

// The attribute's value, or "(none)" when the node has no such attribute.
inline std::string Attribute(const emscripten::val& node, const char* name) {
  const emscripten::val value = node.call<emscripten::val>("getAttribute", std::string(name));
  return value.isNull() ? std::string("(none)") : value.as<std::string>();
}

// The inline style's value for `property`, or "(none)" when the host set none.
inline std::string Style(const emscripten::val& node, const char* property) {
  const emscripten::val value = node["styles"].call<emscripten::val>("get", std::string(property));
  return value.isUndefined() ? std::string("(none)") : value.as<std::string>();
}

}  // namespace qh::web::testing
