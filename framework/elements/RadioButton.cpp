#include "framework/elements/RadioButton.h"

namespace ui {

const Property<RadioButton, ui::Color> RadioButton::TextColor{"TextColor"};
const Property<RadioButton, std::string> RadioButton::FontFamily{"FontFamily"};
const Property<RadioButton, double> RadioButton::FontSize{"FontSize", 14.0};

}  // namespace ui
