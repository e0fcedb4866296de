/*
 * Defines the list's separator and refresh colours, neither with a default given here.
 */
#include "framework/elements/ListView.h"

namespace ui {

const Property<ListView, ui::Color> ListView::SeparatorColor{"SeparatorColor"};
const Property<ListView, ui::Color> ListView::RefreshColor{"RefreshColor"};

}  // namespace ui
