#include "framework/elements/ProgressBar.h"

namespace ui {

const Property<ProgressBar, ui::Color> ProgressBar::ProgressColor{"ProgressColor"};

}  // namespace ui
