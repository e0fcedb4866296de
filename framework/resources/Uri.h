#pragma once

#include <cstdint>
#include <string>

namespace ui {

enum class UriKind : std::int32_t { RelativeOrAbsolute = 0, Absolute = 1, Relative = 2 };

// A reference to a resource, as written in a declaration.
struct Uri {
  std::string text;
  UriKind kind = UriKind::RelativeOrAbsolute;
  friend bool operator==(const Uri&, const Uri&) = default;
};

}  // namespace ui
