#pragma once

#include "framework/core/Color.h"
#include "framework/elements/Element.h"

namespace ui {

// Shadow description attached to an element.
class Shadow : public Element {
  UI_OBJECT(Shadow, Element)

 public:
  static const Property<Shadow, float> Radius;
  static const Property<Shadow, float> Opacity;
  static const Property<Shadow, ui::Color> Color;
  static const Property<Shadow, ui::Point> Offset;
};

}  // namespace ui
