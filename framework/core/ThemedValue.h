#pragma once

#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/Value.h"

namespace ui {

enum class Appearance : std::uint8_t { Light, Dark };

// The appearance that values following it resolve against. The application sets it; before
// there is an application it is light.
Appearance CurrentAppearance();
void SetCurrentAppearance(Appearance appearance);

// A value that stands for one of several values depending on the current appearance. A
// property holding one reads as the value for the current appearance.
class ThemedValue : public Object {
  UI_OBJECT(ThemedValue, Object)

 public:
  virtual const Value& ValueFor(Appearance appearance) const = 0;
  const ThemedValue* AsThemed() const final { return this; }
};

// The value `v` stands for now: itself, or the current member of a themed value.
inline const ThemedValue* AsThemed(const Value& v) {
  const Object* object = v.RawObject();
  return object != nullptr ? object->AsThemed() : nullptr;
}

inline const Value& ResolveThemed(const Value& v) {
  if (const ThemedValue* themed = AsThemed(v)) return themed->ValueFor(CurrentAppearance());
  return v;
}

}  // namespace ui
