#pragma once

#include "framework/core/Color.h"
#include "framework/elements/Page.h"

namespace ui {

// A stack of pages with a navigation bar.
class NavigationPage : public Page {
  UI_OBJECT(NavigationPage, Page)

 public:
  static const Property<NavigationPage, ui::Color> BarBackgroundColor;
  static const Property<NavigationPage, ui::Color> BarTextColor;
  static const Property<NavigationPage, ui::Color> IconColor;
};

}  // namespace ui
