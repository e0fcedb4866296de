#pragma once

#include <string>

#include "framework/core/BindableObject.h"
#include "framework/core/Color.h"
#include "framework/core/Value.h"

// Conversions from the framework's values to CSS.
namespace qh::web {

// "rgba(r, g, b, a)" for a colour, its opacity scaled by `opacity`.
std::string CssColor(const ui::Color& color, double opacity = 1);
// The colour a property shows now, or `fallback` when it holds none.
std::string CssColorOf(const ui::BindableObject& object, const ui::BindableProperty& property,
                       const char* fallback = "transparent");
// The element's opacity from 0 to 1, as CSS; a value that is not a number is opaque.
std::string Opacity(const ui::BindableObject& object);
// "12px"
std::string Px(double length);
// A number as HTML and CSS read it back exactly ("0.1", "1e+300").
std::string Number(double number);
// A text size in rem: the theme's points over the browser's 16 px default, so that text follows
// the size the reader chose for their browser.
std::string Rem(double points);
// A font-family value: the app's face by its alias, the browser's sans-serif while it loads.
std::string FontFamily(const std::string& alias);
// "top right bottom left" of a thickness.
std::string Box(const ui::Thickness& thickness);
// align-self for a placement inside a column, a row or a grid cell (justify-self in a cell).
const char* AlignSelf(const ui::Placement& placement);
// A grid-template-columns or -rows value: "auto 2fr 40px".
std::string Tracks(const ui::GridLengths& lengths);
// A grid-row or grid-column value for a cell from 0 covering `span` tracks: "1 / span 2".
std::string GridLines(std::int32_t first, std::int32_t span);

}  // namespace qh::web
