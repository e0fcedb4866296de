/*
 * Makes fixed and proportional grid lengths, throwing a PropertyError that quotes the limit and
 * the refused number when one is out of range.
 */
#include "framework/core/GridLength.h"

#include <cmath>
#include <string>

#include "framework/core/Errors.h"

namespace ui {
namespace {

std::string Number(double v) {
  if (std::isnan(v)) return "NaN";
  std::string text = std::to_string(v);
  // to_string writes six decimals, so trimming zeros stops at the point at the latest:
  // "100000.000000" becomes "100000.", then "100000".
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

GridLength GridLength::Fixed(double pixels) {
  // Negating the accepted range also refuses NaN, for which every comparison is false.
  if (!(pixels >= 0 && pixels <= kMaxPixels)) {
    throw PropertyError("GridLength.Fixed takes a size from 0 to " + Number(kMaxPixels) +
                        " pixels, not " + Number(pixels));
  }
  return GridLength(Unit::Fixed, pixels);
}

GridLength GridLength::Star(double weight) {
  if (!(weight > 0 && weight <= kMaxWeight)) {
    throw PropertyError("GridLength.Star takes a weight above 0 and up to " + Number(kMaxWeight) +
                        ", not " + Number(weight));
  }
  return GridLength(Unit::Star, weight);
}

}  // namespace ui
