#pragma once

#include "framework/core/Color.h"
#include "framework/elements/View.h"

namespace ui {

// On/off toggle. While enabled it is in the state "On" or "Off".
class Switch : public View {
  UI_OBJECT(Switch, View)

 public:
  static const Property<Switch, bool> IsToggled;
  static const Property<Switch, ui::Color> OnColor;
  static const Property<Switch, ui::Color> ThumbColor;

 protected:
  std::string_view DesiredState() const override;
  void OnPropertyChanged(const BindableProperty& property) override;
};

}  // namespace ui
