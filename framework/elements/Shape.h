#pragma once

#include "framework/core/Object.h"

namespace ui {

// The outline of a bordered container.
class Shape : public Object {
  UI_OBJECT(Shape, Object)
};

class RectangleShape final : public Shape {
  UI_OBJECT(RectangleShape, Shape)
};

}  // namespace ui
