#include "framework/elements/View.h"

namespace ui {

const Property<View, Placement> View::HorizontalPlacement{"HorizontalPlacement", Placement::Fill};

}  // namespace ui
