#pragma once

#include "framework/core/Color.h"
#include "framework/elements/View.h"

namespace ui {

// A button that shows a picture.
class ImageButton : public View {
  UI_OBJECT(ImageButton, View)

 public:
  static const Property<ImageButton, ui::Color> BorderColor;
  static const Property<ImageButton, double> BorderWidth;
  static const Property<ImageButton, std::int32_t> CornerRadius;
};

}  // namespace ui
