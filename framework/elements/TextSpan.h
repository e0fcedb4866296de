#pragma once

#include "framework/core/Color.h"
#include "framework/elements/Element.h"

namespace ui {

// A run of formatted text inside a label.
class TextSpan : public Element {
  UI_OBJECT(TextSpan, Element)

 public:
  static const Property<TextSpan, std::string> Text;
  static const Property<TextSpan, ui::Color> TextColor;
};

}  // namespace ui
