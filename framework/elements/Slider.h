#pragma once

#include <string>

#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/elements/View.h"

namespace ui {

struct ValueChangedEventArgs {
  double oldValue;
  double newValue;
};

// Continuous value slider: a value between a minimum and a maximum, which the reader drags or
// steps with the keys.
//
// The value is always within the range. A value set outside it is stored clamped to the range
// in force at the time; when the range moves past the value, the value moves with it (one
// ValueChanged). Set the range before the value: a value clamped to the range of the moment
// does not return when the range widens later. Minimum and Maximum may be set in either order:
// a minimum set above the maximum raises the maximum to it, and a maximum set below the minimum
// lowers the minimum to it, so that setting both gives the range asked for whichever comes
// first. NaN is refused for all three, and an infinite bound too (PropertyError); an infinite
// value stands for the end it points to.
class Slider : public View {
  UI_OBJECT(Slider, View)

 public:
  static const Property<Slider, double> Minimum;
  static const Property<Slider, double> Maximum;
  static const Property<Slider, double> Value;
  static const Property<Slider, ui::Color> MinimumTrackColor;
  static const Property<Slider, ui::Color> MaximumTrackColor;
  static const Property<Slider, ui::Color> ThumbColor;

  // The steps of the keys, as fractions of the range: an arrow key moves the value by a small
  // step, Page Up and Page Down by a large one (as a browser's range input does).
  static constexpr double kSmallStep = 0.01;
  static constexpr double kLargeStep = 0.1;

  // Raised once for each change of the value, whether the reader or code made it.
  Event<ValueChangedEventArgs> ValueChanged;

  double GetValue() const { return Get(Value); }
  void SetValue(double value) { View::SetValue(Value, value); }
  using View::SetValue;

  // Where the value stands on the range, from 0 at the minimum to 1 at the maximum (0 when the
  // range is empty).
  double Fraction() const;
  // Sets the value at `fraction` of the range (clamped to 0..1).
  void SetFraction(double fraction);
  // Moves the value by `fraction` of the range (negative: down), within the range.
  void StepBy(double fraction);
  // The value as a reader is told it: to the precision of the small step ("0.37" on 0..1, "37"
  // on 0..100), on every host alike.
  std::string ValueText() const;

 protected:
  void CheckTakes(const BindableProperty& property, const ui::Value& value) const override;
  ui::Value Coerce(const BindableProperty& property, ui::Value value) const override;
  void OnPropertyChanged(const BindableProperty& property) override;

 private:
  double reported_ = 0;  // the value ValueChanged last reported (the default at first)
};

}  // namespace ui
