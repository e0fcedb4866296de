#pragma once

#include "framework/core/Color.h"
#include "framework/elements/View.h"

namespace ui {

// Spinning activity indicator: while IsRunning, it says that work is going on and moves (still,
// when the reader asks for reduced motion); stopped, it shows nothing.
class BusyIndicator : public View {
  UI_OBJECT(BusyIndicator, View)

 public:
  static const Property<BusyIndicator, bool> IsRunning;
  static const Property<BusyIndicator, ui::Color> Color;

  bool GetIsRunning() const { return Get(IsRunning); }
  void SetIsRunning(bool running) { SetValue(IsRunning, running); }
};

}  // namespace ui
