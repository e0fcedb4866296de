/*
 * Formats the framework's values as CSS text. The functions keep no state, and most print into a
 * small local buffer and return a string copied from it.
 */
#include "platform/web/views/Css.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "framework/elements/VisualElement.h"

namespace qh::web {

// The colour's own alpha is multiplied by `opacity`: 0x80FF0000 at 0.5 gives 128 / 255 * 0.5,
// written as "rgba(255, 0, 0, 0.251)".
std::string CssColor(const ui::Color& color, double opacity) {
  const std::uint32_t argb = color.ToArgb32();
  char text[48];
  std::snprintf(text, sizeof text, "rgba(%u, %u, %u, %.3g)", (argb >> 16) & 0xFFu,
                (argb >> 8) & 0xFFu, argb & 0xFFu,
                static_cast<double>((argb >> 24) & 0xFFu) / 255 * opacity);
  return text;
}

std::string CssColorOf(const ui::BindableObject& object, const ui::BindableProperty& property,
                       const char* fallback) {
  auto color = object.GetValue(property).As<ui::Color>();
  return color ? CssColor(*color) : fallback;
}

std::string Opacity(const ui::BindableObject& object) {
  const double opacity = object.Get<double>(ui::VisualElement::Opacity);
  char text[16];
  // NaN is tested first because its comparisons are all false, so clamp would hand it back
  // unchanged.
  std::snprintf(text, sizeof text, "%g", std::isnan(opacity) ? 1.0 : std::clamp(opacity, 0.0, 1.0));
  return text;
}

std::string Px(double length) {
  char text[32];
  // Rounds to hundredths of a pixel: 10.126 becomes "10.13px".
  std::snprintf(text, sizeof text, "%gpx", std::round(length * 100) / 100);
  return text;
}

std::string Number(double number) {
  char text[32];
  // Seventeen significant digits are enough to bring back the same double; 0.1 is written as
  // 0.10000000000000001.
  std::snprintf(text, sizeof text, "%.17g", number);
  return text;
}

std::string Rem(double points) {
  char text[32];
  // 14 points become 14 / 16, "0.875rem", rounded to four decimals.
  std::snprintf(text, sizeof text, "%grem", std::round(points / 16 * 10000) / 10000);
  return text;
}

std::string FontFamily(const std::string& alias) {
  return "\"" + alias + "\", sans-serif";
}

std::string Box(const ui::Thickness& t) {
  return Px(t.top) + " " + Px(t.right) + " " + Px(t.bottom) + " " + Px(t.left);
}

const char* AlignSelf(const ui::Placement& placement) {
  if (placement == ui::Placement::Start) return "start";
  if (placement == ui::Placement::Center) return "center";
  if (placement == ui::Placement::End) return "end";
  // Whatever is not one of the three placements above fills the width or height across.
  return "stretch";
}

std::string Tracks(const ui::GridLengths& lengths) {
  std::string tracks;
  for (const ui::GridLength& length : lengths) {
    if (!tracks.empty()) tracks += ' ';
    if (length.IsAuto()) {
      tracks += "auto";
    } else if (length.IsFixed()) {
      tracks += Px(length.Amount());
    } else {
      // Neither auto nor fixed, so the amount is a share of the space left: 2 gives "2fr".
      char weight[32];
      std::snprintf(weight, sizeof weight, "%gfr", length.Amount());
      tracks += weight;
    }
  }
  return tracks;
}

std::string GridLines(std::int32_t first, std::int32_t span) {
  // CSS counts grid lines from 1, cells here from 0: cell 2 with span 1 gives "3 / span 1".
  return std::to_string(first + 1) + " / span " + std::to_string(span);
}

}  // namespace qh::web
