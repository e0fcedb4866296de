#pragma once

#include "framework/core/Color.h"
#include "framework/elements/Shape.h"
#include "framework/elements/View.h"

namespace ui {

// Draws a stroke around its one content: StrokeThickness wide, in Stroke, along StrokeShape
// (a RectangleShape's corner radius rounds it; no shape is a square rectangle). The content
// sits inside the stroke, Padding (0 by default) further in. A thickness or padding that is
// negative or not a finite number is refused with PropertyError.
class Border : public View {
  UI_OBJECT(Border, View)

 public:
  static const Property<Border, Color> Stroke;
  static const Property<Border, Shape> StrokeShape;
  static const Property<Border, double> StrokeThickness;
  static const Property<Border, Thickness> Padding;

  std::shared_ptr<View> GetContent() const { return ChildAs<View>(0); }
  // Replaces the content; the old one is released. Throws PropertyError, changing nothing,
  // when `content` has another parent.
  void SetContent(std::shared_ptr<View> content) { SetSoleChild(std::move(content)); }

  // The corner radius the stroke follows: its shape's, 0 for any other shape.
  double CornerRadius() const;

 protected:
  void CheckTakes(const BindableProperty& property, const Value& value) const override;
};

}  // namespace ui
