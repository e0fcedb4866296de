#pragma once

#include "framework/core/Color.h"
#include "framework/elements/Shape.h"
#include "framework/elements/View.h"

namespace ui {

// Draws a stroke around its content.
class Border : public View {
  UI_OBJECT(Border, View)

 public:
  static const Property<Border, Color> Stroke;
  static const Property<Border, Shape> StrokeShape;
  static const Property<Border, double> StrokeThickness;
};

}  // namespace ui
