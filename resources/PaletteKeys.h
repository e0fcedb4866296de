#pragma once

#include <string_view>

// The keys of the palette's colours and brushes. The style sheet names the colours by the same
// texts, so they live here, once.
namespace qh::palette {

// Colours
inline constexpr std::string_view PaletteColor01 = "Iris";
inline constexpr std::string_view PaletteColor02 = "IrisHaze";
inline constexpr std::string_view PaletteColor03 = "Graphite";
inline constexpr std::string_view PaletteColor04 = "LilacMist";
inline constexpr std::string_view PaletteColor05 = "Wisteria";
inline constexpr std::string_view PaletteColor06 = "Indigo";
inline constexpr std::string_view PaletteColor07 = "Snow";
inline constexpr std::string_view PaletteColor08 = "Ink";
inline constexpr std::string_view PaletteColor09 = "Orchid";
inline constexpr std::string_view PaletteColor10 = "DeepNight";
inline constexpr std::string_view PaletteColor11 = "Soot";
// The grey ramp, light to dark
inline constexpr std::string_view PaletteColor12 = "Mist";
inline constexpr std::string_view PaletteColor13 = "Silver";
inline constexpr std::string_view PaletteColor14 = "Pewter";
inline constexpr std::string_view PaletteColor15 = "Slate";
inline constexpr std::string_view PaletteColor16 = "Steel";
inline constexpr std::string_view PaletteColor17 = "Iron";
inline constexpr std::string_view PaletteColor18 = "Carbon";
inline constexpr std::string_view PaletteColor19 = "Onyx";

// Brushes
inline constexpr std::string_view PaletteBrush01 = "IrisFill";
inline constexpr std::string_view PaletteBrush02 = "LilacMistFill";
inline constexpr std::string_view PaletteBrush03 = "IndigoFill";
inline constexpr std::string_view PaletteBrush04 = "SnowFill";
inline constexpr std::string_view PaletteBrush05 = "InkFill";
inline constexpr std::string_view PaletteBrush06 = "MistFill";
inline constexpr std::string_view PaletteBrush07 = "SilverFill";
inline constexpr std::string_view PaletteBrush08 = "PewterFill";
inline constexpr std::string_view PaletteBrush09 = "SlateFill";
inline constexpr std::string_view PaletteBrush10 = "SteelFill";
inline constexpr std::string_view PaletteBrush11 = "IronFill";
inline constexpr std::string_view PaletteBrush12 = "CarbonFill";
inline constexpr std::string_view PaletteBrush13 = "OnyxFill";

}  // namespace qh::palette
