/*
 * Defines the navigation bar's background, text and icon colours, each a separate property with no
 * default given.
 */
#include "framework/elements/NavigationPage.h"

namespace ui {

const Property<NavigationPage, ui::Color> NavigationPage::BarBackgroundColor{"BarBackgroundColor"};
const Property<NavigationPage, ui::Color> NavigationPage::BarTextColor{"BarTextColor"};
const Property<NavigationPage, ui::Color> NavigationPage::IconColor{"IconColor"};

}  // namespace ui
