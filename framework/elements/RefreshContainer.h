/*
 * Declares a view that adds a single bindable colour to what View already provides.
 */
#pragma once

#include "framework/core/Color.h"
#include "framework/elements/View.h"

namespace ui {

// Pull-to-refresh wrapper.
class RefreshContainer : public View {
  UI_OBJECT(RefreshContainer, View)

 public:
  static const Property<RefreshContainer, ui::Color> RefreshColor;
};

}  // namespace ui
