#pragma once

#include "framework/elements/Layout.h"

namespace ui {

// Arranges its children left to right, in the order they were added. A child placed Fill
// horizontally (the default) takes a share of the width the others leave, equal to that of
// every other such child; a child placed otherwise keeps its natural width, and when none
// fills they are packed at the start. Across, each child sits as its VerticalPlacement says.
// Padding and Spacing are lengths from 0 to 100000; others are refused with PropertyError.
class HorizontalStack : public Layout {
  UI_OBJECT(HorizontalStack, Layout)

 public:
  static const Property<HorizontalStack, Thickness> Padding;
  static const Property<HorizontalStack, double> Spacing;
};

}  // namespace ui
