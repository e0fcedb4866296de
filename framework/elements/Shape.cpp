/*
 * Checks the corner radius during construction, so no shape exists with a refused one.
 */
#include "framework/elements/Shape.h"

#include "framework/elements/Lengths.h"

namespace ui {

RectangleShape::RectangleShape(double cornerRadius)
    : cornerRadius_(CheckedLength("RectangleShape", "CornerRadius", cornerRadius)) {}

}  // namespace ui
