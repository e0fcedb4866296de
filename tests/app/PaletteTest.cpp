/*
 * Builds the palette by itself, with no application, and compares it with two tables: the colours
 * in order, and the brushes with the colour each one paints. Values are compared as numbers, but
 * sharing is compared by address, because brushes and styles are expected to hold the palette's
 * own colour objects and not equal copies. The order of the tables is part of the check, so a new
 * entry belongs at the matching place in them and in the expected total.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/Brush.h"
#include "framework/core/Color.h"
#include "resources/PaletteKeys.h"
#include "resources/PaletteResources.h"

namespace qh {
namespace {

using namespace palette;

// A zero marks a colour whose numbers are not checked, so a literal black could not be tested
// through this table.
struct ColorCase {
  std::string_view key;
  std::uint32_t rgb;  // 0 for the two predefined colours
};

// The palette in the order it receives its colours.
constexpr ColorCase kExpectedColors[] = {
    {Iris, 0x512BD4},
    {IrisHaze, 0xAC99EA},
    {Graphite, 0x242424},
    {LilacMist, 0xDFD8F7},
    {Wisteria, 0x9880E5},
    {Indigo, 0x2B0B98},
    {Snow, 0},
    {Ink, 0},
    {Orchid, 0xD600AA},
    {DeepNight, 0x190649},
    {Soot, 0x1F1F1F},
    {Mist, 0xE1E1E1},
    {Silver, 0xC8C8C8},
    {Pewter, 0xACACAC},
    {Slate, 0x919191},
    {Steel, 0x6E6E6E},
    {Iron, 0x404040},
    {Carbon, 0x212121},
    {Onyx, 0x141414},
};

// Each brush and the colour it names.
constexpr std::pair<std::string_view, std::string_view> kExpectedBrushes[] = {
    {IrisFill, Iris},   {LilacMistFill, LilacMist}, {IndigoFill, Indigo}, {SnowFill, Snow},
    {InkFill, Ink},     {MistFill, Mist},           {SilverFill, Silver}, {PewterFill, Pewter},
    {SlateFill, Slate}, {SteelFill, Steel},         {IronFill, Iron},     {CarbonFill, Carbon},
    {OnyxFill, Onyx},
};

TEST(Palette, BuiltAloneHoldsColoursThenBrushesInOrder) {
  PaletteResources palette;  // no application, no other dictionary
  // 19 colours and 13 brushes.
  ASSERT_EQ(palette.Count(), 32u);
  // Runs on through both loops, so the first brush is expected at index 19, right after the last
  // colour.
  std::size_t i = 0;
  for (const auto& c : kExpectedColors) EXPECT_EQ(palette.Entries()[i++].key, c.key);
  for (const auto& [brush, color] : kExpectedBrushes) EXPECT_EQ(palette.Entries()[i++].key, brush);
}

TEST(Palette, LiteralColoursRoundTripToTheirEightBitValues) {
  PaletteResources palette;
  for (const auto& c : kExpectedColors) {
    SCOPED_TRACE(c.key);
    auto color = palette.TryGetValue(c.key)->As<ui::Color>();
    ASSERT_TRUE(color);
    // The two predefined colours are checked by identity in a test of their own; here they only
    // have to exist as colours.
    if (c.rgb == 0) continue;
    // Undoes the division by 255 and rounds, so that a tiny float error does not drop a unit: 0xAC
    // is stored as 172/255 and comes back as 172.
    const auto byte = [](float channel) { return std::lround(channel * 255.0f); };
    EXPECT_EQ(byte(color->Red()), (c.rgb >> 16) & 0xFF);
    EXPECT_EQ(byte(color->Green()), (c.rgb >> 8) & 0xFF);
    EXPECT_EQ(byte(color->Blue()), c.rgb & 0xFF);
    // Exact equality on purpose: the channel must be the very float that dividing the byte by 255
    // gives.
    EXPECT_EQ(color->Red(), static_cast<float>((c.rgb >> 16) & 0xFF) / 255.0f);
    EXPECT_EQ(color->Alpha(), 1.0f);
  }
  EXPECT_EQ(palette.TryGetValue(Orchid)->As<ui::Color>()->Green(), 0.0f);
  // 0x99 is 153, and 153/255 is 0.6.
  EXPECT_FLOAT_EQ(palette.TryGetValue(IrisHaze)->As<ui::Color>()->Green(), 0.6f);
}

TEST(Palette, PredefinedEntriesAreTheFrameworksOwnObjects) {
  PaletteResources palette;
  EXPECT_EQ(palette.TryGetValue(Snow)->RawObject(), ui::Colors::White.get());
  EXPECT_EQ(palette.TryGetValue(Ink)->RawObject(), ui::Colors::Black.get());
}

TEST(Palette, EachBrushPaintsTheVeryColourStoredUnderItsKey) {
  PaletteResources palette;
  for (const auto& [brushKey, colorKey] : kExpectedBrushes) {
    SCOPED_TRACE(brushKey);
    auto brush = palette.TryGetValue(brushKey)->As<ui::SolidColorBrush>();
    ASSERT_TRUE(brush);
    // The brush must point at the stored colour itself; an equal colour made separately would
    // fail.
    EXPECT_EQ(brush->GetColor().get(), palette.TryGetValue(colorKey)->RawObject());
  }
  EXPECT_EQ(palette.TryGetValue(IrisFill)->As<ui::SolidColorBrush>()->GetColor()->ToHex(),
            "#512BD4");
  EXPECT_EQ(palette.TryGetValue(OnyxFill)->As<ui::SolidColorBrush>()->GetColor()->ToHex(),
            "#141414");
}

TEST(Palette, TwoPalettesShareOnlyThePredefinedColours) {
  PaletteResources a, b;
  // Literal colours are made anew for each palette, while the predefined ones are the same object
  // in both.
  EXPECT_NE(a.TryGetValue(Iris)->RawObject(), b.TryGetValue(Iris)->RawObject());
  EXPECT_EQ(a.TryGetValue(Snow)->RawObject(), b.TryGetValue(Snow)->RawObject());
}

}  // namespace
}  // namespace qh
