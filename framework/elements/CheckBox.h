#pragma once

#include "framework/core/Color.h"
#include "framework/elements/View.h"

namespace ui {

// Two-state check box.
class CheckBox : public View {
  UI_OBJECT(CheckBox, View)

 public:
  static const Property<CheckBox, ui::Color> Color;
};

}  // namespace ui
