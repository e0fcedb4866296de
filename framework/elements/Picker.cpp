/*
 * Defines the picker's text and title colours and its font, whose size is 14 unless set.
 */
#include "framework/elements/Picker.h"

namespace ui {

const Property<Picker, ui::Color> Picker::TextColor{"TextColor"};
const Property<Picker, ui::Color> Picker::TitleColor{"TitleColor"};
const Property<Picker, std::string> Picker::FontFamily{"FontFamily"};
const Property<Picker, double> Picker::FontSize{"FontSize", 14.0};

}  // namespace ui
