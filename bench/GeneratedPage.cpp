/*
 * Supplies the scaling benchmarks with a themed application and a page of any size. The two are
 * built separately: the caller makes a page the application's main page to bring them together.
 * The returned struct shares ownership of the stack and first button with the page's tree.
 */
#include "bench/GeneratedPage.h"

#include <string>

#include "framework/elements/Button.h"
#include "framework/elements/Label.h"
#include "framework/elements/ScrollView.h"
#include "resources/PaletteResources.h"
#include "resources/StyleResources.h"

namespace qh::bench {

ThemedApp::ThemedApp() {
  auto resources = std::make_shared<ui::ResourceDictionary>();
  app.SetResources(resources);
  resources->MergedDictionaries().Add(std::make_shared<PaletteResources>());
  resources->MergedDictionaries().Add(std::make_shared<StyleResources>());
}

GeneratedPage MakeGeneratedPage(std::size_t count) {
  GeneratedPage generated;
  generated.page = std::make_shared<ui::ContentPage>();
  generated.stack = std::make_shared<ui::VerticalStack>();
  generated.stack->SetValue(ui::VerticalStack::Spacing, 8);
  for (std::size_t i = 0; i < count; ++i) {
    // Even indexes become labels and odd ones buttons: a count of 5 gives labels 0, 2, 4 and
    // buttons 1, 3.
    if (i % 2 == 0) {
      auto label = std::make_shared<ui::Label>();
      label->SetValue(ui::Label::Text, "Row " + std::to_string(i));
      generated.stack->Add(label);
    } else {
      auto button = std::make_shared<ui::Button>();
      button->SetText("Button " + std::to_string(i));
      // Stays null for a count below 2, as the first button has index 1.
      if (!generated.firstButton) generated.firstButton = button;
      generated.stack->Add(button);
    }
  }
  auto scroll = std::make_shared<ui::ScrollView>();
  scroll->SetContent(generated.stack);
  generated.page->SetContent(scroll);
  return generated;
}

}  // namespace qh::bench
