#pragma once

#include "framework/elements/Layout.h"

namespace ui {

// Arranges its children top to bottom, in the order they were added, each across as its
// HorizontalPlacement says. Padding and Spacing are lengths from 0 to 100000; others are
// refused with PropertyError.
class VerticalStack : public Layout {
  UI_OBJECT(VerticalStack, Layout)

 public:
  static const Property<VerticalStack, Thickness> Padding;
  static const Property<VerticalStack, double> Spacing;
};

}  // namespace ui
