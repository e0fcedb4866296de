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
    {Iris, 0x512BD4, nullptr},
    {IrisHaze, 0xAC99EA, nullptr},
    {Graphite, 0x242424, nullptr},
    {LilacMist, 0xDFD8F7, nullptr},
    {Wisteria, 0x9880E5, nullptr},
    {Indigo, 0x2B0B98, nullptr},
    // Predefined by the framework
    {Snow, 0,        &ui::Colors::White},
    {Ink, 0,        &ui::Colors::Black},
    // Accents
    {Orchid, 0xD600AA, nullptr},
    {DeepNight, 0x190649, nullptr},
    {Soot, 0x1F1F1F, nullptr},
    // Grey ramp, light to dark
    {Mist, 0xE1E1E1, nullptr},
    {Silver, 0xC8C8C8, nullptr},
    {Pewter, 0xACACAC, nullptr},
    {Slate, 0x919191, nullptr},
    {Steel, 0x6E6E6E, nullptr},
    {Iron, 0x404040, nullptr},
    {Carbon, 0x212121, nullptr},
    {Onyx, 0x141414, nullptr},
};

constexpr BrushRow kBrushes[] = {
    // Brand
    {IrisFill, Iris, At(31, 43)},
    {LilacMistFill, LilacMist, At(32, 45)},
    {IndigoFill, Indigo, At(33, 44)},
    {SnowFill, Snow, At(34, 41)},
    {InkFill, Ink, At(35, 41)},
    // Grey ramp
    {MistFill, Mist, At(37, 43)},
    {SilverFill, Silver, At(38, 43)},
    {PewterFill, Pewter, At(39, 43)},
    {SlateFill, Slate, At(40, 43)},
    {SteelFill, Steel, At(41, 43)},
    {IronFill, Iron, At(42, 43)},
    {CarbonFill, Carbon, At(43, 43)},
    {OnyxFill, Onyx, At(44, 43)},
};
// clang-format on

constexpr std::size_t kColorCount = std::size(kColors);
constexpr std::size_t kBrushCount = std::size(kBrushes);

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
