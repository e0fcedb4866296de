/*
 * Defines the time chooser's text properties; only FontSize names a default here, 14.
 */
#include "framework/elements/TimePicker.h"

namespace ui {

const Property<TimePicker, ui::Color> TimePicker::TextColor{"TextColor"};
const Property<TimePicker, std::string> TimePicker::FontFamily{"FontFamily"};
const Property<TimePicker, double> TimePicker::FontSize{"FontSize", 14.0};

}  // namespace ui
