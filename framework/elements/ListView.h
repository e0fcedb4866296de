#pragma once

#include "framework/core/Color.h"
#include "framework/elements/View.h"

namespace ui {

// Scrolling list of rows.
class ListView : public View {
  UI_OBJECT(ListView, View)

 public:
  static const Property<ListView, ui::Color> SeparatorColor;
  static const Property<ListView, ui::Color> RefreshColor;
};

}  // namespace ui
