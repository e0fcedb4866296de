#pragma once

#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/elements/View.h"

namespace ui {

struct ToggledEventArgs {
  bool value;  // the new position: true when on
};

// On/off toggle. While enabled it is in the state "On" or "Off" when its style declares them.
// Every change of position raises Toggled once, whether code or the reader made it.
class Switch : public View {
  UI_OBJECT(Switch, View)

 public:
  static const Property<Switch, bool> IsToggled;
  static const Property<Switch, ui::Color> OnColor;
  static const Property<Switch, ui::Color> ThumbColor;

  Event<ToggledEventArgs> Toggled;

  bool GetIsToggled() const { return Get(IsToggled); }
  void SetIsToggled(bool on) { SetValue(IsToggled, on); }
  // The reader flips the switch (a tap, a click, Space); a disabled switch stays as it is.
  // Returns whether it flipped.
  bool Toggle();
  // What to ring the thumb with so that it shows on its track: null, unless the switch is on
  // and its thumb and track colours look alike (as in the theme's disabled state), when
  // whether it is on would not be seen.
  ColorPtr ThumbOutline() const;

 protected:
  std::string_view DesiredState() const override;
  void OnPropertyChanged(const BindableProperty& property) override;
};

}  // namespace ui
