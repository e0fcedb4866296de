/*
 * Defines the column's padding and its spacing, which is 0 by default, each with a length rule.
 */
#include "framework/elements/VerticalStack.h"

namespace ui {

const Property<VerticalStack, Thickness> VerticalStack::Padding{"Padding", Thickness(),
                                                                &rules::Lengths};
const Property<VerticalStack, double> VerticalStack::Spacing{"Spacing", 0.0, &rules::Length};

}  // namespace ui
