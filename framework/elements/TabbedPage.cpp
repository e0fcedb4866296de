/*
 * Defines the bar's colours and those of selected and unselected tabs as separate bindable
 * properties, none of which names a default.
 */
#include "framework/elements/TabbedPage.h"

namespace ui {

const Property<TabbedPage, ui::Color> TabbedPage::BarBackgroundColor{"BarBackgroundColor"};
const Property<TabbedPage, ui::Color> TabbedPage::BarTextColor{"BarTextColor"};
const Property<TabbedPage, ui::Color> TabbedPage::UnselectedTabColor{"UnselectedTabColor"};
const Property<TabbedPage, ui::Color> TabbedPage::SelectedTabColor{"SelectedTabColor"};

}  // namespace ui
