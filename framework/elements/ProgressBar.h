#pragma once

#include "framework/core/Color.h"
#include "framework/elements/View.h"

namespace ui {

// Determinate progress bar: how much of a task is done, as a fraction from 0 (nothing) to 1
// (all). A progress outside 0..1 is stored clamped (2 is 1, -1 is 0, an infinity its end); NaN
// is refused (PropertyError), since it says nothing about how far the task is.
class ProgressBar : public View {
  UI_OBJECT(ProgressBar, View)

 public:
  static const Property<ProgressBar, double> Progress;
  static const Property<ProgressBar, ui::Color> ProgressColor;

  double GetProgress() const { return Get(Progress); }
  void SetProgress(double progress) { SetValue(Progress, progress); }

 protected:
  void CheckTakes(const BindableProperty& property, const Value& value) const override;
  Value Coerce(const BindableProperty& property, Value value) const override;
};

}  // namespace ui
