/*
 * Defines the container's one bindable colour, which names no default here.
 */
#include "framework/elements/RefreshContainer.h"

namespace ui {

const Property<RefreshContainer, ui::Color> RefreshContainer::RefreshColor{"RefreshColor"};

}  // namespace ui
