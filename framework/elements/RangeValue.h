#pragma once

#include "framework/core/BindableProperty.h"
#include "framework/core/Value.h"

namespace ui {

// What a number on a range (a slider's value and bounds, a progress) may be.
enum class RangeNumber {
  Bound,     // a finite number: an end of a range
  Position,  // any number but NaN: infinities stand for the ends
};

// Throws PropertyError, naming the property, when `value` cannot be placed on a range: NaN, an
// infinite bound, or a pair that follows the appearance (a position does not change with it).
void CheckRangeNumber(const BindableProperty& property, const Value& value, RangeNumber kind);

}  // namespace ui
