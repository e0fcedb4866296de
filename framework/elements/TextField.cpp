/*
 * Defines the field's colours and font as bindable properties, of which the font size alone names
 * a default, 14.
 */
#include "framework/elements/TextField.h"

namespace ui {

const Property<TextField, ui::Color> TextField::TextColor{"TextColor"};
const Property<TextField, std::string> TextField::FontFamily{"FontFamily"};
const Property<TextField, double> TextField::FontSize{"FontSize", 14.0};
const Property<TextField, ui::Color> TextField::PlaceholderColor{"PlaceholderColor"};

}  // namespace ui
