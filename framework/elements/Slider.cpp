#include "framework/elements/Slider.h"

namespace ui {

const Property<Slider, ui::Color> Slider::MinimumTrackColor{"MinimumTrackColor"};
const Property<Slider, ui::Color> Slider::MaximumTrackColor{"MaximumTrackColor"};
const Property<Slider, ui::Color> Slider::ThumbColor{"ThumbColor"};

}  // namespace ui
