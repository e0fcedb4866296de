#pragma once

#include "app/AppModule.h"
#include "framework/resources/ResourceDictionary.h"

namespace qh {

// The application's colour palette: nineteen colours, then thirteen brushes that paint with
// palette colours found by static look-up.
class PaletteResources final : public ui::ResourceDictionary {
 public:
  static constexpr ui::TypeInfo kType{"PaletteResources", &ui::ResourceDictionary::kType,
                                      &kQuillharborModule};
  const ui::TypeInfo& Type() const override { return kType; }

  PaletteResources();

 private:
  void InitializeContent();
};

}  // namespace qh
