#include "resources/PaletteResources.h"

#include <array>
#include <cstdint>

#include "framework/core/Brush.h"
#include "framework/core/Color.h"
#include "framework/resources/StaticResource.h"
#include "resources/PaletteKeys.h"

namespace qh {
namespace {

using namespace palette;
using ui::At;

// A colour is either literal (#RRGGBB) or one the framework predefines.
struct ColorRow {
  std::string_view key;
  std::uint32_t rgb;
  const ui::ColorPtr* preset;
};

// A brush names a colour of the palette; `at` is the place of that reference.
struct BrushRow {
  std::string_view key;
  std::string_view color;
  ui::SourcePosition at;
};

// clang-format off
constexpr ColorRow kColors[] = {
    // Brand violets
    {PaletteColor01, 0x512BD4, nullptr},
    {PaletteColor02, 0xAC99EA, nullptr},
    {PaletteColor03, 0x242424, nullptr},
    {PaletteColor04, 0xDFD8F7, nullptr},
    {PaletteColor05, 0x9880E5, nullptr},
    {PaletteColor06, 0x2B0B98, nullptr},
    // Predefined by the framework
    {PaletteColor07, 0,        &ui::Colors::White},
    {PaletteColor08, 0,        &ui::Colors::Black},
    // Accents
    {PaletteColor09, 0xD600AA, nullptr},
    {PaletteColor10, 0x190649, nullptr},
    {PaletteColor11, 0x1F1F1F, nullptr},
    // Grey ramp, light to dark
    {PaletteColor12, 0xE1E1E1, nullptr},
    {PaletteColor13, 0xC8C8C8, nullptr},
    {PaletteColor14, 0xACACAC, nullptr},
    {PaletteColor15, 0x919191, nullptr},
    {PaletteColor16, 0x6E6E6E, nullptr},
    {PaletteColor17, 0x404040, nullptr},
    {PaletteColor18, 0x212121, nullptr},
    {PaletteColor19, 0x141414, nullptr},
};

constexpr BrushRow kBrushes[] = {
    // Brand
    {PaletteBrush01, PaletteColor01, At(31, 43)},
    {PaletteBrush02, PaletteColor04, At(32, 45)},
    {PaletteBrush03, PaletteColor06, At(33, 44)},
    {PaletteBrush04, PaletteColor07, At(34, 41)},
    {PaletteBrush05, PaletteColor08, At(35, 41)},
    // Grey ramp
    {PaletteBrush06, PaletteColor12, At(37, 43)},
    {PaletteBrush07, PaletteColor13, At(38, 43)},
    {PaletteBrush08, PaletteColor14, At(39, 43)},
    {PaletteBrush09, PaletteColor15, At(40, 43)},
    {PaletteBrush10, PaletteColor16, At(41, 43)},
    {PaletteBrush11, PaletteColor17, At(42, 43)},
    {PaletteBrush12, PaletteColor18, At(43, 43)},
    {PaletteBrush13, PaletteColor19, At(44, 43)},
};
// clang-format on

constexpr std::size_t kColorCount = std::size(kColors);
constexpr std::size_t kBrushCount = std::size(kBrushes);
static_assert(kColorCount == 19, "the palette holds nineteen colours");
static_assert(kBrushCount == 13, "the palette holds thirteen brushes");

}  // namespace

PaletteResources::PaletteResources() {
  InitializeContent();
}

void PaletteResources::InitializeContent() {
  // Every object first, in declaration order: colours (literal or predefined), then each
  // brush with its look-up record.
  std::array<ui::ColorPtr, kColorCount> colors;
  for (std::size_t i = 0; i < kColorCount; ++i) {
    colors[i] =
        kColors[i].preset != nullptr ? *kColors[i].preset : ui::Color::FromRgb(kColors[i].rgb);
  }
  std::array<ui::ResourceLookup, kBrushCount> lookups;
  std::array<std::shared_ptr<ui::SolidColorBrush>, kBrushCount> brushes;
  for (auto& brush : brushes) brush = std::make_shared<ui::SolidColorBrush>();

  // The palette's own name scope, attached to nothing.
  auto scope = std::make_shared<ui::NameScope>();

  Reserve(kColorCount + kBrushCount);
  for (std::size_t i = 0; i < kColorCount; ++i) Add(kColors[i].key, ui::Value(colors[i]));

  // Each brush looks up its colour, then joins the palette before the next one looks.
  for (std::size_t i = 0; i < kBrushCount; ++i) {
    lookups[i].SetKey(kBrushes[i].color);
    ui::Object* const parents[] = {brushes[i].get(), this};
    const ui::ScopeRun scopes[] = {{scope.get(), 3}};
    ui::Value color =
        ui::ResolveStatic(lookups[i], {.parents = parents,
                                       .property = &ui::SolidColorBrush::ColorProperty,
                                       .scopes = scopes,
                                       .module = *kType.module,
                                       .position = kBrushes[i].at});
    brushes[i]->SetColor(std::move(color));
    Add(kBrushes[i].key, ui::Value(brushes[i]));
  }
}

}  // namespace qh
