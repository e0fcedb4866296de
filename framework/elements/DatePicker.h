/*
 * Declares a view whose only properties of its own are its text's colour, font family and font
 * size.
 */
#pragma once

#include "framework/core/Color.h"
#include "framework/elements/View.h"

namespace ui {

// Date chooser.
class DatePicker : public View {
  UI_OBJECT(DatePicker, View)

 public:
  static const Property<DatePicker, ui::Color> TextColor;
  static const Property<DatePicker, std::string> FontFamily;
  static const Property<DatePicker, double> FontSize;
};

}  // namespace ui
