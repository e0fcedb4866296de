#include "framework/elements/RangeValue.h"

#include <cmath>
#include <string>

#include "framework/core/Errors.h"

namespace ui {

void CheckRangeNumber(const BindableProperty& property, const Value& value, RangeNumber kind) {
  const char* refused = nullptr;
  if (value.Kind() != ValueKind::Double) {
    refused = "a value that follows the appearance";
  } else if (const double number = value.Get<double>(); std::isnan(number)) {
    refused = "NaN";
  } else if (kind == RangeNumber::Bound && std::isinf(number)) {
    refused = "an infinite bound";
  }
  if (refused != nullptr) throw PropertyError(property.FullName() + " does not take " + refused);
}

}  // namespace ui
