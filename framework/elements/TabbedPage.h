/*
 * Declares a page that adds bindable colours for the bar and for selected and unselected tabs, and
 * builds on Page for the rest.
 */
#pragma once

#include "framework/core/Color.h"
#include "framework/elements/Page.h"

namespace ui {

// Pages behind a tab bar.
class TabbedPage : public Page {
  UI_OBJECT(TabbedPage, Page)

 public:
  static const Property<TabbedPage, ui::Color> BarBackgroundColor;
  static const Property<TabbedPage, ui::Color> BarTextColor;
  static const Property<TabbedPage, ui::Color> UnselectedTabColor;
  static const Property<TabbedPage, ui::Color> SelectedTabColor;
};

}  // namespace ui
