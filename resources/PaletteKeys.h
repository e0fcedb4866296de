#pragma once

#include <string_view>

// The keys of the palette's colours and brushes. The style sheet names the colours by the same
// texts, so they live here, once, named for what they are.
namespace qh::palette {

// Colours, in the order the palette receives them
inline constexpr std::string_view Iris = "Iris";            //  1: #512BD4
inline constexpr std::string_view IrisHaze = "IrisHaze";    //  2: #AC99EA
inline constexpr std::string_view Graphite = "Graphite";    //  3: #242424
inline constexpr std::string_view LilacMist = "LilacMist";  //  4: #DFD8F7
inline constexpr std::string_view Wisteria = "Wisteria";    //  5: #9880E5
inline constexpr std::string_view Indigo = "Indigo";        //  6: #2B0B98
inline constexpr std::string_view Snow = "Snow";            //  7: the framework's white
inline constexpr std::string_view Ink = "Ink";              //  8: the framework's black
inline constexpr std::string_view Orchid = "Orchid";        //  9: #D600AA
inline constexpr std::string_view DeepNight = "DeepNight";  // 10: #190649
inline constexpr std::string_view Soot = "Soot";            // 11: #1F1F1F
// the grey ramp, light to dark
inline constexpr std::string_view Mist = "Mist";      // 12: #E1E1E1
inline constexpr std::string_view Silver = "Silver";  // 13: #C8C8C8
inline constexpr std::string_view Pewter = "Pewter";  // 14: #ACACAC
inline constexpr std::string_view Slate = "Slate";    // 15: #919191
inline constexpr std::string_view Steel = "Steel";    // 16: #6E6E6E
inline constexpr std::string_view Iron = "Iron";      // 17: #404040
inline constexpr std::string_view Carbon = "Carbon";  // 18: #212121
inline constexpr std::string_view Onyx = "Onyx";      // 19: #141414

// Brushes, each painting with the colour it is named after
inline constexpr std::string_view IrisFill = "IrisFill";
inline constexpr std::string_view LilacMistFill = "LilacMistFill";
inline constexpr std::string_view IndigoFill = "IndigoFill";
inline constexpr std::string_view SnowFill = "SnowFill";
inline constexpr std::string_view InkFill = "InkFill";
inline constexpr std::string_view MistFill = "MistFill";
inline constexpr std::string_view SilverFill = "SilverFill";
inline constexpr std::string_view PewterFill = "PewterFill";
inline constexpr std::string_view SlateFill = "SlateFill";
inline constexpr std::string_view SteelFill = "SteelFill";
inline constexpr std::string_view IronFill = "IronFill";
inline constexpr std::string_view CarbonFill = "CarbonFill";
inline constexpr std::string_view OnyxFill = "OnyxFill";

}  // namespace qh::palette
