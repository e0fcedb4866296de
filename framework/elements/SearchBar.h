/*
 * Declares a view that adds colour and font properties to View; the static members describe the
 * properties, and each bar holds its own values for them.
 */
#pragma once

#include "framework/core/Color.h"
#include "framework/elements/View.h"

namespace ui {

// Search text input with a cancel button.
class SearchBar : public View {
  UI_OBJECT(SearchBar, View)

 public:
  static const Property<SearchBar, ui::Color> TextColor;
  static const Property<SearchBar, ui::Color> PlaceholderColor;
  static const Property<SearchBar, ui::Color> CancelButtonColor;
  static const Property<SearchBar, std::string> FontFamily;
  static const Property<SearchBar, double> FontSize;
};

}  // namespace ui
