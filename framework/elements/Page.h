#pragma once

#include "framework/elements/VisualElement.h"

namespace ui {

// Base of every page.
class Page : public VisualElement {
  UI_OBJECT(Page, VisualElement)

 public:
  static const Property<Page, std::string> Title;
  static const Property<Page, Thickness> Padding;
};

}  // namespace ui
