/*
 * Supplies the stroke and padding defaults, refuses bad thicknesses before they are stored, and
 * reads the corner radius from the stroke's shape.
 */
#include "framework/elements/Border.h"

#include "framework/elements/Lengths.h"

namespace ui {

const Property<Border, Color> Border::Stroke{"Stroke"};
const Property<Border, Shape> Border::StrokeShape{"StrokeShape"};
const Property<Border, double> Border::StrokeThickness{"StrokeThickness", 1.0};
const Property<Border, Thickness> Border::Padding{"Padding", Thickness()};

double Border::CornerRadius() const {
  // Null for no shape or for another kind of shape; both count as square corners.
  auto shape = GetValue(StrokeShape).As<RectangleShape>();
  return shape ? shape->CornerRadius() : 0.0;
}

void Border::CheckTakes(const BindableProperty& property, const Value& value) const {
  if (&property == &StrokeThickness || &property == &Padding) {
    CheckLengthValue(Type().name, property, value);
  }
}

}  // namespace ui
