/*
 * Defines the label's text, colour, font and alignment properties.
 */
#include "framework/elements/Label.h"

namespace ui {

const Property<Label, std::string> Label::Text{"Text"};
const Property<Label, Color> Label::TextColor{"TextColor"};
const Property<Label, std::string> Label::FontFamily{"FontFamily"};
const Property<Label, double> Label::FontSize{"FontSize", 14.0};
// The initializer needs ui:: because it is looked up in class scope, where TextAlignment is this
// property and not the enum.
const Property<Label, TextAlignment> Label::TextAlignment{"TextAlignment",
                                                          ui::TextAlignment::Start};

}  // namespace ui
