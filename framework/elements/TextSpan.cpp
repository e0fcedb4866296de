/*
 * Defines a span's text and its colour, neither with a default named.
 */
#include "framework/elements/TextSpan.h"

namespace ui {

const Property<TextSpan, std::string> TextSpan::Text{"Text"};
const Property<TextSpan, ui::Color> TextSpan::TextColor{"TextColor"};

}  // namespace ui
