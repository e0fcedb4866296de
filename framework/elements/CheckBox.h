#pragma once

#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/elements/View.h"

namespace ui {

struct CheckedChangedEventArgs {
  bool value;  // true when it is now checked
};

// Two-state check box. Checked, it is in the state "Checked" when its style declares it. Every
// change raises CheckedChanged once, whether code or the reader made it.
class CheckBox : public View {
  UI_OBJECT(CheckBox, View)

 public:
  static const Property<CheckBox, bool> IsChecked;
  static const Property<CheckBox, ui::Color> Color;

  Event<CheckedChangedEventArgs> CheckedChanged;

  bool GetIsChecked() const { return Get(IsChecked); }
  void SetIsChecked(bool checked) { SetValue(IsChecked, checked); }
  // The reader checks or unchecks the box (a tap, a click, Space); a disabled box stays as it
  // is. Returns whether it changed.
  bool Toggle();

 protected:
  std::string_view DesiredState() const override;
  void OnPropertyChanged(const BindableProperty& property) override;
};

}  // namespace ui
