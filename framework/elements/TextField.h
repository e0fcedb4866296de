/*
 * Declares a view that adds bindable text and placeholder colours, a font family and a font size
 * to what View provides.
 */
#pragma once

#include "framework/core/Color.h"
#include "framework/elements/View.h"

namespace ui {

// Single-line text input.
class TextField : public View {
  UI_OBJECT(TextField, View)

 public:
  static const Property<TextField, ui::Color> TextColor;
  static const Property<TextField, std::string> FontFamily;
  static const Property<TextField, double> FontSize;
  static const Property<TextField, ui::Color> PlaceholderColor;
};

}  // namespace ui
