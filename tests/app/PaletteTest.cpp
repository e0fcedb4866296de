#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/Brush.h"
#include "framework/core/Color.h"
#include "resources/PaletteKeys.h"
#include "resources/PaletteResources.h"

namespace qh {
namespace {

using namespace palette;

struct ColorCase {
  std::string_view key;
  std::uint32_t rgb;  // 0 for the two predefined colours
};

// The palette in the order it receives its colours.
constexpr ColorCase kExpectedColors[] = {
    {PaletteColor01, 0x512BD4}, {PaletteColor02, 0xAC99EA}, {PaletteColor03, 0x242424},
    {PaletteColor04, 0xDFD8F7}, {PaletteColor05, 0x9880E5}, {PaletteColor06, 0x2B0B98},
    {PaletteColor07, 0},        {PaletteColor08, 0},        {PaletteColor09, 0xD600AA},
    {PaletteColor10, 0x190649}, {PaletteColor11, 0x1F1F1F}, {PaletteColor12, 0xE1E1E1},
    {PaletteColor13, 0xC8C8C8}, {PaletteColor14, 0xACACAC}, {PaletteColor15, 0x919191},
    {PaletteColor16, 0x6E6E6E}, {PaletteColor17, 0x404040}, {PaletteColor18, 0x212121},
    {PaletteColor19, 0x141414},
};

// Each brush and the colour it names.
constexpr std::pair<std::string_view, std::string_view> kExpectedBrushes[] = {
    {PaletteBrush01, PaletteColor01}, {PaletteBrush02, PaletteColor04},
    {PaletteBrush03, PaletteColor06}, {PaletteBrush04, PaletteColor07},
    {PaletteBrush05, PaletteColor08}, {PaletteBrush06, PaletteColor12},
    {PaletteBrush07, PaletteColor13}, {PaletteBrush08, PaletteColor14},
    {PaletteBrush09, PaletteColor15}, {PaletteBrush10, PaletteColor16},
    {PaletteBrush11, PaletteColor17}, {PaletteBrush12, PaletteColor18},
    {PaletteBrush13, PaletteColor19},
};

TEST(Palette, BuiltAloneHoldsColoursThenBrushesInOrder) {
  PaletteResources palette;  // no application, no other dictionary
  ASSERT_EQ(palette.Count(), 32u);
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
    if (c.rgb == 0) continue;
    const auto byte = [](float channel) { return std::lround(channel * 255.0f); };
    EXPECT_EQ(byte(color->Red()), (c.rgb >> 16) & 0xFF);
    EXPECT_EQ(byte(color->Green()), (c.rgb >> 8) & 0xFF);
    EXPECT_EQ(byte(color->Blue()), c.rgb & 0xFF);
    EXPECT_EQ(color->Red(), static_cast<float>((c.rgb >> 16) & 0xFF) / 255.0f);
    EXPECT_EQ(color->Alpha(), 1.0f);
  }
  EXPECT_EQ(palette.TryGetValue(PaletteColor09)->As<ui::Color>()->Green(), 0.0f);
  EXPECT_FLOAT_EQ(palette.TryGetValue(PaletteColor02)->As<ui::Color>()->Green(), 0.6f);
}

TEST(Palette, PredefinedEntriesAreTheFrameworksOwnObjects) {
  PaletteResources palette;
  EXPECT_EQ(palette.TryGetValue(PaletteColor07)->RawObject(), ui::Colors::White.get());
  EXPECT_EQ(palette.TryGetValue(PaletteColor08)->RawObject(), ui::Colors::Black.get());
}

TEST(Palette, EachBrushPaintsTheVeryColourStoredUnderItsKey) {
  PaletteResources palette;
  for (const auto& [brushKey, colorKey] : kExpectedBrushes) {
    SCOPED_TRACE(brushKey);
    auto brush = palette.TryGetValue(brushKey)->As<ui::SolidColorBrush>();
    ASSERT_TRUE(brush);
    EXPECT_EQ(brush->GetColor().get(), palette.TryGetValue(colorKey)->RawObject());
  }
  EXPECT_EQ(palette.TryGetValue(PaletteBrush01)->As<ui::SolidColorBrush>()->GetColor()->ToHex(),
            "#512BD4");
  EXPECT_EQ(palette.TryGetValue(PaletteBrush13)->As<ui::SolidColorBrush>()->GetColor()->ToHex(),
            "#141414");
}

TEST(Palette, TwoPalettesShareOnlyThePredefinedColours) {
  PaletteResources a, b;
  EXPECT_NE(a.TryGetValue(PaletteColor01)->RawObject(), b.TryGetValue(PaletteColor01)->RawObject());
  EXPECT_EQ(a.TryGetValue(PaletteColor07)->RawObject(), b.TryGetValue(PaletteColor07)->RawObject());
}

}  // namespace
}  // namespace qh
