#pragma once

#include "framework/core/Color.h"
#include "framework/elements/View.h"

namespace ui {

// Continuous value slider.
class Slider : public View {
  UI_OBJECT(Slider, View)

 public:
  static const Property<Slider, ui::Color> MinimumTrackColor;
  static const Property<Slider, ui::Color> MaximumTrackColor;
  static const Property<Slider, ui::Color> ThumbColor;
};

}  // namespace ui
