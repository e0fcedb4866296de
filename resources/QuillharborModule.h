#pragma once

#include <string_view>

#include "framework/core/Object.h"

namespace qh {

// The application's code module: its types and the dictionaries bundled with it.
extern const ui::CodeModule kQuillharborModule;

// Where the theme's dictionaries are referenced from and bundled under.
inline constexpr std::string_view kPaletteUri = "theme/palette";
inline constexpr std::string_view kPaletteResourcePath = "bundle/theme/palette";
inline constexpr std::string_view kStylesUri = "theme/styles";
inline constexpr std::string_view kStylesResourcePath = "bundle/theme/styles";

}  // namespace qh
