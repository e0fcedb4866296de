#include "framework/elements/PageIndicator.h"

namespace ui {

const Property<PageIndicator, ui::Color> PageIndicator::DotColor{"DotColor"};
const Property<PageIndicator, ui::Color> PageIndicator::SelectedDotColor{"SelectedDotColor"};

}  // namespace ui
