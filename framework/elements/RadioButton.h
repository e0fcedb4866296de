#pragma once

#include "framework/core/Color.h"
#include "framework/elements/View.h"

namespace ui {

// One choice of a group.
class RadioButton : public View {
  UI_OBJECT(RadioButton, View)

 public:
  static const Property<RadioButton, ui::Color> TextColor;
  static const Property<RadioButton, std::string> FontFamily;
  static const Property<RadioButton, double> FontSize;
};

}  // namespace ui
