/*
 * Judges single property values: a rule reads the value as the kind it expects and returns null to
 * accept it, or a constant text saying why not. The rules keep no state and report nothing
 * themselves, so acting on the text is the caller's part.
 */
#include "framework/core/ValueRules.h"

#include <cmath>

#include "framework/core/GridLength.h"
#include "framework/core/Value.h"

namespace ui::rules {
namespace {

// Spells out the limit that IsLength takes from GridLength::kMaxPixels, so change both together.
constexpr char kLength[] = "a length is a number from 0 to 100000";

bool IsLength(double v) {
  return v >= 0 && v <= GridLength::kMaxPixels;  // false for NaN
}

}  // namespace

const char* Length(const Value& value) {
  return IsLength(value.Get<double>()) ? nullptr : kLength;
}

const char* Lengths(const Value& value) {
  const auto& t = value.Get<Thickness>();
  return IsLength(t.left) && IsLength(t.top) && IsLength(t.right) && IsLength(t.bottom) ? nullptr
                                                                                        : kLength;
}

const char* Index(const Value& value) {
  return value.Get<std::int32_t>() >= 0 ? nullptr : "an index is 0 or more";
}

const char* Count(const Value& value) {
  return value.Get<std::int32_t>() >= 1 ? nullptr : "a count is 1 or more";
}

// Infinities pass here but not in Bound.
const char* Position(const Value& value) {
  return std::isnan(value.Get<double>()) ? "a place on a range is a number, not NaN" : nullptr;
}

const char* Bound(const Value& value) {
  return std::isfinite(value.Get<double>()) ? nullptr : "an end of a range is a finite number";
}

}  // namespace ui::rules
