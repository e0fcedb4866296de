#pragma once

#include "framework/core/Color.h"
#include "framework/elements/View.h"

namespace ui {

// An outlined container with an optional shadow.
class Frame : public View {
  UI_OBJECT(Frame, View)

 public:
  static const Property<Frame, bool> HasShadow;
  static const Property<Frame, ui::Color> BorderColor;
  static const Property<Frame, float> CornerRadius;
};

}  // namespace ui
