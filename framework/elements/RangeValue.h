#pragma once

#include "framework/core/BindableProperty.h"
#include "framework/core/Value.h"

namespace ui {

// Throws PropertyError, naming the property, when `value` follows the appearance: a place on a
// range (a slider's value or bounds, a progress) does not change with it, and is clamped as
// one number.
void RefuseAppearancePair(const BindableProperty& property, const Value& value);

}  // namespace ui
