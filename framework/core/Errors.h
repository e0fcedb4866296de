#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace ui {

// Where a reference stands in the declarations of a class.
struct SourcePosition {
  bool hasPosition = false;
  std::int32_t line = 0;
  std::int32_t column = 0;
  friend constexpr bool operator==(const SourcePosition&, const SourcePosition&) = default;
};

constexpr SourcePosition At(std::int32_t line, std::int32_t column) {
  return SourcePosition{true, line, column};
}

// A value of the wrong kind given to a property.
class PropertyError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A declaration that cannot be satisfied: a key found nowhere, a key added twice, a name
// registered twice, a resource path with no dictionary behind it. Carries the position of the
// failing reference when there is one.
class ResourceError : public std::runtime_error {
 public:
  explicit ResourceError(const std::string& what, SourcePosition position = {});
  const SourcePosition& Position() const { return position_; }

 private:
  SourcePosition position_;
};

}  // namespace ui
