/*
 * Defines the text colour, font family and font size properties, the size defaulting to 14.
 */
#include "framework/elements/DatePicker.h"

namespace ui {

const Property<DatePicker, ui::Color> DatePicker::TextColor{"TextColor"};
const Property<DatePicker, std::string> DatePicker::FontFamily{"FontFamily"};
const Property<DatePicker, double> DatePicker::FontSize{"FontSize", 14.0};

}  // namespace ui
