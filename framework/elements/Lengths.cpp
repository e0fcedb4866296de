/*
 * Holds the shared length checks: one pair throws on a bad length, while SizeRequest turns it into
 * no request.
 */
#include "framework/elements/Lengths.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/core/Errors.h"

namespace ui {

double CheckedLength(std::string_view type, std::string_view property, double length) {
  // The finiteness test also stops positive infinity, which the comparison alone would let
  // through.
  if (std::isfinite(length) && length >= 0) return length;
  throw PropertyError(std::string(type) + "." + std::string(property) +
                      " takes a finite length of 0 or more, not " + std::to_string(length));
}

std::optional<double> SizeRequest(double length) {
  constexpr double kLargest = 1e6;
  // Runs before the cap, so infinity asks nothing rather than a million; 2000000 is finite and
  // becomes 1000000.
  if (!std::isfinite(length) || length < 0) return std::nullopt;
  return std::min(length, kLargest);
}

void CheckLengthValue(std::string_view type, const BindableProperty& property, const Value& value) {
  switch (value.Kind()) {
    case ValueKind::Single:
      // The returned length is dropped; only the possible throw matters. A float or an int32
      // widens to double without loss.
      CheckedLength(type, property.Name(), value.Get<float>());
      break;
    case ValueKind::Double:
      CheckedLength(type, property.Name(), value.Get<double>());
      break;
    case ValueKind::Int32:
      CheckedLength(type, property.Name(), value.Get<std::int32_t>());
      break;
    case ValueKind::Thickness: {
      const Thickness& t = value.Get<Thickness>();
      // The first bad side throws, and the message gives its value but not which side it was.
      for (double side : {t.left, t.top, t.right, t.bottom}) {
        CheckedLength(type, property.Name(), side);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace ui
