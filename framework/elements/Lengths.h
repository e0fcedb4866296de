#pragma once

#include <optional>
#include <string_view>

#include "framework/core/BindableProperty.h"
#include "framework/core/Value.h"

namespace ui {

// `length` when it is a finite number of 0 or more; else throws PropertyError naming the type
// and the property: a stroke, a radius or a padding of any other value cannot be drawn.
double CheckedLength(std::string_view type, std::string_view property, double length);

// Refuses, as CheckedLength does, a value for `property` of `type` that is not such a length:
// a number, or each side of a thickness. A value of another kind, or empty, passes.
void CheckLengthValue(std::string_view type, const BindableProperty& property, const Value& value);

// What a size property (Width, Height and their minimums) asks of a host: a finite length of 0
// or more, capped at a million pixels so that every host can hold it; anything else (the -1
// that means "no size of its own", a negative, NaN) asks nothing. Every host reads them so.
std::optional<double> SizeRequest(double length);

}  // namespace ui
