#pragma once

#include "framework/core/Color.h"
#include "framework/elements/View.h"

namespace ui {

// Row of dots showing the current item of a carousel.
class PageIndicator : public View {
  UI_OBJECT(PageIndicator, View)

 public:
  static const Property<PageIndicator, ui::Color> DotColor;
  static const Property<PageIndicator, ui::Color> SelectedDotColor;
};

}  // namespace ui
