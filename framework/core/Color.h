#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/Object.h"

namespace ui {

// A colour: four single-precision channels from 0 to 1. Colours are objects with identity, so
// a look-up hands out the very colour a dictionary stores.
class Color final : public Object {
  UI_OBJECT(Color, Object)

 public:
  Color(float red, float green, float blue, float alpha = 1.0f)
      : red_(red), green_(green), blue_(blue), alpha_(alpha) {}

  // #RRGGBB: each channel is its 8-bit value divided by 255; alpha is 1.
  static std::shared_ptr<Color> FromRgb(std::uint32_t rgb);

  float Red() const { return red_; }
  float Green() const { return green_; }
  float Blue() const { return blue_; }
  float Alpha() const { return alpha_; }

  // The channels as 8-bit values, rounded to nearest, packed 0xAARRGGBB.
  std::uint32_t ToArgb32() const;
  // "#RRGGBB", or "#RRGGBBAA" when not opaque.
  std::string ToHex() const;

 private:
  const float red_, green_, blue_, alpha_;
};

using ColorPtr = std::shared_ptr<Color>;

// Whether `a` drawn on `b` (a thumb on its track) would be hard to tell from it: their
// opaque channels are nearly the same.
bool LooksLike(const Color& a, const Color& b);
// A shade of `colour` far enough from it to outline it where it would not show: darker for a
// light colour, lighter for a dark one, with its alpha.
ColorPtr OutlineShade(const Color& colour);
// What to draw a mark (a check mark) in on `fill`: black on a light fill, white on a dark one.
const ColorPtr& ReadableOn(const Color& fill);

// Colours the framework predefines. Each is one object for the life of the process.
struct Colors {
  static const ColorPtr White;
  static const ColorPtr Black;
  static const ColorPtr Transparent;
};

}  // namespace ui
