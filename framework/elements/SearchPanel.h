#pragma once

#include "framework/core/Color.h"
#include "framework/elements/Element.h"

namespace ui {

// A search box attached to a shell page. Not a visual element, hence its own background.
class SearchPanel : public Element {
  UI_OBJECT(SearchPanel, Element)

 public:
  static const Property<SearchPanel, ui::Color> TextColor;
  static const Property<SearchPanel, ui::Color> PlaceholderColor;
  static const Property<SearchPanel, ui::Color> BackgroundColor;
  static const Property<SearchPanel, std::string> FontFamily;
  static const Property<SearchPanel, double> FontSize;
};

}  // namespace ui
