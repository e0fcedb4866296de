#include "framework/elements/Frame.h"

namespace ui {

const Property<Frame, bool> Frame::HasShadow{"HasShadow", true};
const Property<Frame, ui::Color> Frame::BorderColor{"BorderColor"};
const Property<Frame, float> Frame::CornerRadius{"CornerRadius", -1.0f};

}  // namespace ui
