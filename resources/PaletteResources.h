#pragma once

#include "framework/resources/ResourceDictionary.h"
#include "resources/QuillharborModule.h"

namespace qh {

// The application's colour palette: nineteen colours, then thirteen brushes that paint with
// palette colours found by static look-up.
class PaletteResources final : public ui::ResourceDictionary {
  UI_CREATABLE(PaletteResources, ui::ResourceDictionary, kQuillharborModule)

 public:
  PaletteResources();

 private:
  void InitializeContent();
};

}  // namespace qh
