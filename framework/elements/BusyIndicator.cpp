/*
 * Defines the indicator's two bindable properties; it starts out not running.
 */
#include "framework/elements/BusyIndicator.h"

namespace ui {

const Property<BusyIndicator, bool> BusyIndicator::IsRunning{"IsRunning", false};
const Property<BusyIndicator, ui::Color> BusyIndicator::Color{"Color"};

}  // namespace ui
