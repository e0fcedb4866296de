#pragma once

#include "framework/elements/VisualElement.h"

namespace ui {

// A visual element that takes part in layout.
class View : public VisualElement {
  UI_OBJECT(View, VisualElement)

 public:
  static const Property<View, Placement> HorizontalPlacement;
};

}  // namespace ui
