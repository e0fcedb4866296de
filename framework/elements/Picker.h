#pragma once

#include "framework/core/Color.h"
#include "framework/elements/View.h"

namespace ui {

// Choose one item from a list.
class Picker : public View {
  UI_OBJECT(Picker, View)

 public:
  static const Property<Picker, ui::Color> TextColor;
  static const Property<Picker, ui::Color> TitleColor;
  static const Property<Picker, std::string> FontFamily;
  static const Property<Picker, double> FontSize;
};

}  // namespace ui
