#pragma once

#include "framework/core/Color.h"
#include "framework/elements/View.h"

namespace ui {

// Spinning activity indicator.
class BusyIndicator : public View {
  UI_OBJECT(BusyIndicator, View)

 public:
  static const Property<BusyIndicator, ui::Color> Color;
};

}  // namespace ui
