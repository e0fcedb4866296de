#pragma once

#include "framework/core/Object.h"

namespace ui {

// The outline of a bordered container.
class Shape : public Object {
  UI_OBJECT(Shape, Object)
};

// A rectangle, its corners rounded by CornerRadius (0: square). Throws PropertyError for a
// radius that is negative or not a finite number.
class RectangleShape final : public Shape {
  UI_OBJECT(RectangleShape, Shape)

 public:
  explicit RectangleShape(double cornerRadius = 0);
  double CornerRadius() const { return cornerRadius_; }

 private:
  double cornerRadius_;
};

}  // namespace ui
