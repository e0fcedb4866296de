/*
 * Defines the two placement properties of a view, both Fill by default.
 */
#include "framework/elements/View.h"

namespace ui {

const Property<View, Placement> View::HorizontalPlacement{"HorizontalPlacement", Placement::Fill};
const Property<View, Placement> View::VerticalPlacement{"VerticalPlacement", Placement::Fill};

}  // namespace ui
