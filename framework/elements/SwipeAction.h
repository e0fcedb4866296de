#pragma once

#include "framework/core/Color.h"
#include "framework/elements/Element.h"

namespace ui {

// Action revealed by swiping a list row. Not a visual element, hence its own background.
class SwipeAction : public Element {
  UI_OBJECT(SwipeAction, Element)

 public:
  static const Property<SwipeAction, ui::Color> BackgroundColor;
};

}  // namespace ui
