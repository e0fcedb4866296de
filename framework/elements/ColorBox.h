#pragma once

#include "framework/elements/View.h"

namespace ui {

// A plain filled rectangle in its BackgroundColor. Without a size of its own (Height,
// MinimumWidth, MinimumHeight, or a placement that fills its column) it is kDefaultSize units
// square. It is decoration to assistive technology unless Accessibility::Description names
// it; then it is a graphic of that name.
class ColorBox : public View {
  UI_OBJECT(ColorBox, View)

 public:
  static constexpr double kDefaultSize = 40;
};

}  // namespace ui
