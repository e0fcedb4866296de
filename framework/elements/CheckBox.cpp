#include "framework/elements/CheckBox.h"

namespace ui {

const Property<CheckBox, ui::Color> CheckBox::Color{"Color"};

}  // namespace ui
