#pragma once

#include <memory>

#include "framework/hosting/Application.h"
#include "resources/PaletteResources.h"
#include "resources/StyleResources.h"

namespace qh::testing {

// An application whose resources merge the palette, then the style sheet, the way the
// application object does, with direct access to both dictionaries.
struct ThemedApplication {
  ui::Application app;
  std::shared_ptr<ui::ResourceDictionary> resources = std::make_shared<ui::ResourceDictionary>();
  std::shared_ptr<PaletteResources> palette;
  std::shared_ptr<StyleResources> sheet;

  ThemedApplication() {
    app.SetResources(resources);
    palette = std::make_shared<PaletteResources>();
    resources->MergedDictionaries().Add(palette);
    sheet = std::make_shared<StyleResources>();
    resources->MergedDictionaries().Add(sheet);
  }

  const ui::Object* PaletteObject(std::string_view key) const {
    return palette->TryGetValue(key)->RawObject();
  }
};

}  // namespace qh::testing
