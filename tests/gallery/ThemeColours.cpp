// Writes, as JSON on standard output, the colour each row of the theme-to-pixels table expects
// in each appearance: the gallery's elements as the theme resolves them on the headless
// platform, and the palette's colour where the row names one. The web's test reads it and holds
// the browser's pixels to it.
#include <iostream>
#include <string>

#include "framework/hosting/Window.h"
#include "gallery/GalleryDelegate.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/gallery/ThemeParts.h"

namespace {

using gallery::testing::ThemePart;

// As the web's test reads them, in the order of Paint.
constexpr const char* kPaintNames[] = {"fill", "line", "ink"};

std::string Quoted(std::string_view text) {
  // Appended, not "\"" + text: GCC 12 at -O3 warns falsely (-Wrestrict) on the latter.
  return std::string(1, '"').append(text).append(1, '"');
}

}  // namespace

int main() {
  ui::HeadlessPlatform platform;
  if (ui::ApplicationMain({}, nullptr, gallery::GalleryDelegate::kType) != 0) return 1;
  ui::Element& page = *platform.ShownWindow()->VisiblePage();
  const ui::Application& app = platform.App();

  std::string rows[std::size(gallery::testing::kThemeParts)];
  for (const ui::Appearance appearance : {ui::Appearance::Light, ui::Appearance::Dark}) {
    platform.SetAppearance(appearance);
    const bool dark = appearance == ui::Appearance::Dark;
    const char* key = dark ? "dark" : "light";
    for (std::size_t i = 0; i < std::size(gallery::testing::kThemeParts); ++i) {
      const ThemePart& part = gallery::testing::kThemeParts[i];
      ui::Element* element = gallery::testing::FindSample(page, part.id);
      const auto colour = element ? gallery::testing::ResolvedColour(*element, part) : nullptr;
      if (colour == nullptr) {
        std::cerr << gallery::testing::NameOf(part) << ": no element, or no colour\n";
        return 1;
      }
      rows[i] += std::string(",") + Quoted(key) + ":" + Quoted(colour->ToHex());
      const std::string_view name = dark ? part.darkName : part.lightName;
      if (const ui::Color* named = gallery::testing::PaletteColour(app, name)) {
        rows[i] += std::string(",\"") + key + "Palette\":" + Quoted(named->ToHex());
      }
    }
  }
  std::cout << "[";
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const ThemePart& part = gallery::testing::kThemeParts[i];
    std::cout << (i ? ",\n" : "\n") << "{\"id\":" << Quoted(part.id)
              << ",\"property\":" << Quoted(part.property->Name())
              << ",\"paint\":" << Quoted(kPaintNames[static_cast<int>(part.paint)]) << rows[i]
              << "}";
  }
  std::cout << "\n]\n";
  return 0;
}
