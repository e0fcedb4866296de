/*
 * Defines the progress properties and brings a given fraction into 0..1 before it is stored.
 */
#include "framework/elements/ProgressBar.h"

#include <algorithm>

#include "framework/elements/RangeValue.h"

namespace ui {

const Property<ProgressBar, double> ProgressBar::Progress{"Progress", 0.0, rules::Position};
const Property<ProgressBar, ui::Color> ProgressBar::ProgressColor{"ProgressColor"};

void ProgressBar::CheckTakes(const BindableProperty& property, const Value& value) const {
  if (&property == &Progress) RefuseAppearancePair(property, value);
  View::CheckTakes(property, value);
}

Value ProgressBar::Coerce(const BindableProperty& property, Value value) const {
  if (&property != &Progress) return View::Coerce(property, std::move(value));
  // NaN has to be refused before this point: its comparisons are all false, so std::clamp would
  // return it unchanged.
  return std::clamp(value.Get<double>(), 0.0, 1.0);
}

}  // namespace ui
