#include "framework/elements/ImageButton.h"

namespace ui {

const Property<ImageButton, ui::Color> ImageButton::BorderColor{"BorderColor"};
const Property<ImageButton, double> ImageButton::BorderWidth{"BorderWidth", 0.0};
const Property<ImageButton, std::int32_t> ImageButton::CornerRadius{"CornerRadius", 0};

}  // namespace ui
