#include "framework/elements/Border.h"

namespace ui {

const Property<Border, Color> Border::Stroke{"Stroke"};
const Property<Border, Shape> Border::StrokeShape{"StrokeShape"};
const Property<Border, double> Border::StrokeThickness{"StrokeThickness", 1.0};

}  // namespace ui
