#pragma once

#include <memory>

#include "framework/core/Color.h"
#include "framework/elements/Element.h"
#include "framework/styling/Style.h"

namespace ui {

// Shadow description attached to an element (a Frame has its own): blurred over Radius,
// moved by Offset, in Color at Opacity. Once attached it takes the implicit style of its type.
class Shadow : public Element {
  UI_OBJECT(Shadow, Element)

 public:
  static const Property<Shadow, float> Radius;
  static const Property<Shadow, float> Opacity;
  static const Property<Shadow, ui::Color> Color;
  static const Property<Shadow, ui::Point> Offset;

  // The colour the shadow is drawn in over `backdrop` (null: not known): its Color, unless
  // that is too close to the backdrop to be seen (a white shadow on a white page), then black
  // or white, whichever stands out from the backdrop more. A shadow with no Color is black.
  ColorPtr ColorOver(const ui::Color* backdrop) const;
  // Radius and Opacity as drawn: a radius of 0 or more, an opacity from 0 to 1 (a value that is
  // not a number counts as 0).
  double DrawnRadius() const;
  double DrawnOpacity() const;
  // Offset as drawn: each member within +-1000, a member that is not a number 0.
  ui::Point DrawnOffset() const;

 protected:
  void OnAttached() override;
  void OnDetached() override;

 private:
  std::shared_ptr<Style> implicitStyle_;
};

// The solid colour `element` is drawn over: the nearest opaque background colour of the
// elements that hold it; null when none has one.
ColorPtr BackdropOf(const Element& element);

}  // namespace ui
