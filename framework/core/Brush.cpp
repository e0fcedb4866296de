/*
 * Defines the property object through which a solid brush's colour is read and written.
 */
#include "framework/core/Brush.h"

namespace ui {

const Property<SolidColorBrush, Color> SolidColorBrush::ColorProperty{"Color"};

}  // namespace ui
