/*
 * Converts colours between packed integers, float channels and hex text, and picks contrasting
 * shades for drawing. Hex text is built from the packed form, so both round alike. Outline and
 * mark colours both start from one weighted lightness, but with different thresholds.
 */
#include "framework/core/Color.h"

#include <cmath>
#include <cstdio>

namespace ui {

const ColorPtr Colors::White = std::make_shared<Color>(1.0f, 1.0f, 1.0f, 1.0f);
const ColorPtr Colors::Black = std::make_shared<Color>(0.0f, 0.0f, 0.0f, 1.0f);
const ColorPtr Colors::Transparent = std::make_shared<Color>(0.0f, 0.0f, 0.0f, 0.0f);

namespace {
float Channel(std::uint32_t rgb, int shift) {
  return static_cast<float>((rgb >> shift) & 0xFFu) / 255.0f;
}
std::uint32_t Byte(float channel) {
  // Rounds rather than truncates: 0.5 gives 127.5, which becomes 128 (0x80).
  return static_cast<std::uint32_t>(std::lround(channel * 255.0f)) & 0xFFu;
}
}  // namespace

std::shared_ptr<Color> Color::FromRgb(std::uint32_t rgb) {
  return std::make_shared<Color>(Channel(rgb, 16), Channel(rgb, 8), Channel(rgb, 0), 1.0f);
}

std::uint32_t Color::ToArgb32() const {
  return Byte(alpha_) << 24 | Byte(red_) << 16 | Byte(green_) << 8 | Byte(blue_);
}

std::string Color::ToHex() const {
  // Room for the longest form: '#', eight digits and the terminating zero.
  char text[10];
  const std::uint32_t argb = ToArgb32();
  if ((argb >> 24) == 0xFF) {
    std::snprintf(text, sizeof text, "#%06X", argb & 0xFFFFFFu);
  } else {
    // Alpha goes last here, though it is the top byte of the packed value.
    std::snprintf(text, sizeof text, "#%06X%02X", argb & 0xFFFFFFu, argb >> 24);
  }
  return text;
}

bool LooksLike(const Color& a, const Color& b) {
  constexpr float kApart = 0.19f;  // a distance of about 48 in 8-bit channels
  const float dr = a.Red() - b.Red(), dg = a.Green() - b.Green(), db = a.Blue() - b.Blue();
  // Compares squared distances, which avoids a square root; alpha plays no part. A gap of 0.1 in
  // all three channels gives 0.03, below 0.0361, so the colours count as alike.
  return dr * dr + dg * dg + db * db < kApart * kApart;
}

namespace {
// How light a colour looks, from 0 to 1 (its channels weighed as the eye weighs them).
float Lightness(const Color& colour) {
  return 0.2126f * colour.Red() + 0.7152f * colour.Green() + 0.0722f * colour.Blue();
}
}  // namespace

ColorPtr OutlineShade(const Color& colour) {
  constexpr float kShift = 0.55f;
  const bool light = Lightness(colour) > 0.5f;
  // Moves each channel 55% of the way to black or to white, so results stay within 0 to 1: 0.8 in
  // a light colour becomes 0.36, 0.2 in a dark one 0.64.
  const auto shade = [&](float c) { return light ? c * (1 - kShift) : c + (1 - c) * kShift; };
  return std::make_shared<Color>(shade(colour.Red()), shade(colour.Green()), shade(colour.Blue()),
                                 colour.Alpha());
}

const ColorPtr& ReadableOn(const Color& fill) {
  return Lightness(fill) > 0.4f ? Colors::Black : Colors::White;
}

}  // namespace ui
