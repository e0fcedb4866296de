#pragma once

#include "framework/elements/View.h"

namespace ui {

// A plain filled rectangle.
class ColorBox : public View {
  UI_OBJECT(ColorBox, View)
};

}  // namespace ui
