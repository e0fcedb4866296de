#include "framework/elements/Shadow.h"

namespace ui {

const Property<Shadow, float> Shadow::Radius{"Radius", 10.0f};
const Property<Shadow, float> Shadow::Opacity{"Opacity", 1.0f};
const Property<Shadow, ui::Color> Shadow::Color{"Color"};
const Property<Shadow, ui::Point> Shadow::Offset{"Offset", ui::Point{}};

}  // namespace ui
