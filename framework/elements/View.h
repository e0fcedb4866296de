#pragma once

#include "framework/elements/VisualElement.h"

namespace ui {

// A visual element that takes part in layout.
class View : public VisualElement {
  UI_OBJECT(View, VisualElement)

 public:
  // Where the view sits across the space its parent gives it; Fill takes all of it. A column
  // (VerticalStack) follows HorizontalPlacement only, a row (HorizontalStack) and a grid cell
  // both. Fill by default on both axes, as a box stretched to its slot is what a row of
  // controls and a grid of cells look like unless told otherwise.
  static const Property<View, Placement> HorizontalPlacement;
  static const Property<View, Placement> VerticalPlacement;
};

}  // namespace ui
