/*
 * Defines the action's background colour property, which names no default.
 */
#include "framework/elements/SwipeAction.h"

namespace ui {

const Property<SwipeAction, ui::Color> SwipeAction::BackgroundColor{"BackgroundColor"};

}  // namespace ui
