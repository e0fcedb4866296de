#pragma once

#include "framework/elements/VisualElement.h"

namespace ui {

// Two-state check box.
class CheckBox : public View {
  UI_OBJECT(CheckBox, View)

 public:
  static const BindableProperty Color;
};

// On/off toggle. While enabled it is in the state "On" or "Off".
class Switch : public View {
  UI_OBJECT(Switch, View)

 public:
  static const BindableProperty IsToggled;
  static const BindableProperty OnColor;
  static const BindableProperty ThumbColor;

 protected:
  std::string_view DesiredState() const override;
  void OnPropertyChanged(const BindableProperty& property) override;
};

// One choice of a group.
class RadioButton : public View {
  UI_OBJECT(RadioButton, View)

 public:
  static const BindableProperty TextColor;
  static const BindableProperty FontFamily;
  static const BindableProperty FontSize;
};

}  // namespace ui
