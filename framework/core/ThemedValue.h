#pragma once

#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/Value.h"

namespace ui {

enum class Appearance : std::uint8_t { Light, Dark };

// A value that stands for one of several values depending on the appearance it is shown in. A
// property holding one reads as the value for the appearance of the tree its object is in.
class ThemedValue : public Object {
  UI_OBJECT(ThemedValue, Object)

 public:
  virtual const Value& ValueFor(Appearance appearance) const = 0;
  const ThemedValue* AsThemed() const final { return this; }
};

// The themed value `v` holds, or null.
inline const ThemedValue* AsThemed(const Value& v) {
  const Object* object = v.RawObject();
  return object != nullptr ? object->AsThemed() : nullptr;
}

// The value `v` stands for in `appearance`: itself, or the member of a themed value.
inline const Value& ResolveThemed(const Value& v, Appearance appearance) {
  if (const ThemedValue* themed = AsThemed(v)) return themed->ValueFor(appearance);
  return v;
}

}  // namespace ui
