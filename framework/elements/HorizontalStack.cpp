/*
 * Defines the row's two length properties, both zero until set: Padding is checked by
 * rules::Lengths, Spacing by rules::Length.
 */
#include "framework/elements/HorizontalStack.h"

namespace ui {

const Property<HorizontalStack, Thickness> HorizontalStack::Padding{"Padding", Thickness(),
                                                                    &rules::Lengths};
const Property<HorizontalStack, double> HorizontalStack::Spacing{"Spacing", 0.0, &rules::Length};

}  // namespace ui
