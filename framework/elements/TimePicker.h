/*
 * Declares a view that adds three text properties, colour, font family and font size, to those
 * View already has.
 */
#pragma once

#include "framework/core/Color.h"
#include "framework/elements/View.h"

namespace ui {

// Time chooser.
class TimePicker : public View {
  UI_OBJECT(TimePicker, View)

 public:
  static const Property<TimePicker, ui::Color> TextColor;
  static const Property<TimePicker, std::string> FontFamily;
  static const Property<TimePicker, double> FontSize;
};

}  // namespace ui
