#pragma once

#include "framework/core/Color.h"
#include "framework/elements/View.h"

namespace ui {

// Determinate progress bar.
class ProgressBar : public View {
  UI_OBJECT(ProgressBar, View)

 public:
  static const Property<ProgressBar, ui::Color> ProgressColor;
};

}  // namespace ui
