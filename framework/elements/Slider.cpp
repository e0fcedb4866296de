#include "framework/elements/Slider.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/elements/RangeValue.h"

namespace ui {

const Property<Slider, double> Slider::Minimum{"Minimum", 0.0, rules::Bound};
const Property<Slider, double> Slider::Maximum{"Maximum", 1.0, rules::Bound};
const Property<Slider, double> Slider::Value{"Value", 0.0, rules::Position};
const Property<Slider, ui::Color> Slider::MinimumTrackColor{"MinimumTrackColor"};
const Property<Slider, ui::Color> Slider::MaximumTrackColor{"MaximumTrackColor"};
const Property<Slider, ui::Color> Slider::ThumbColor{"ThumbColor"};

double Slider::Fraction() const {
  const double minimum = Get(Minimum);
  const double span = Get(Maximum) - minimum;
  return span > 0 ? (Get(Value) - minimum) / span : 0.0;
}

void Slider::SetFraction(double fraction) {
  if (fraction != fraction) return;  // NaN: no position
  const double minimum = Get(Minimum);
  SetValue(minimum + std::clamp(fraction, 0.0, 1.0) * (Get(Maximum) - minimum));
}

void Slider::StepBy(double fraction) {
  SetValue(Get(Value) + fraction * (Get(Maximum) - Get(Minimum)));
}

std::string Slider::ValueText() const {
  const double step = (Get(Maximum) - Get(Minimum)) * kSmallStep;
  constexpr int kMostDigits = 6;
  const int digits =
      step > 0 ? std::clamp(static_cast<int>(std::ceil(-std::log10(step))), 0, kMostDigits) : 0;
  char text[512];  // room for the largest double in full, and its digits after the point
  std::snprintf(text, sizeof text, "%.*f", digits, Get(Value));
  std::string shown(text);
  // A value just below zero rounds to "-0.00": zero has no sign.
  if (shown[0] == '-' && shown.find_first_not_of("0.", 1) == std::string::npos) shown.erase(0, 1);
  return shown;
}

void Slider::CheckTakes(const BindableProperty& property, const ui::Value& value) const {
  if (&property == &Value || &property == &Minimum || &property == &Maximum) {
    RefuseAppearancePair(property, value);
  }
  View::CheckTakes(property, value);
}

ui::Value Slider::Coerce(const BindableProperty& property, ui::Value value) const {
  if (&property != &Value) return View::Coerce(property, std::move(value));
  // Between the bounds as they stand; while a bound is being moved past the other, the range
  // is empty at the minimum until the other follows.
  const double minimum = Get(Minimum);
  return std::clamp(value.Get<double>(), minimum, std::max(minimum, Get(Maximum)));
}

void Slider::OnPropertyChanged(const BindableProperty& property) {
  if (&property == &Minimum || &property == &Maximum) {
    // The other bound follows first, so that every change reported shows a range in order.
    const double minimum = Get(Minimum), maximum = Get(Maximum);
    if (minimum > maximum) {
      if (&property == &Minimum) {
        View::SetValue(Maximum, minimum);
      } else {
        View::SetValue(Minimum, maximum);
      }
    }
    Recoerce(Value);
  } else if (&property == &Value) {
    const double now = Get(Value);
    const ValueChangedEventArgs args{reported_, now};
    reported_ = now;
    View::OnPropertyChanged(property);
    ValueChanged.Raise(*this, args);
    return;
  }
  View::OnPropertyChanged(property);
}

}  // namespace ui
