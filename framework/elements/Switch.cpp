#include "framework/elements/Switch.h"

namespace ui {

const Property<Switch, bool> Switch::IsToggled{"IsToggled", false};
const Property<Switch, ui::Color> Switch::OnColor{"OnColor"};
const Property<Switch, ui::Color> Switch::ThumbColor{"ThumbColor"};

std::string_view Switch::DesiredState() const {
  if (!Get(IsEnabled)) return states::kDisabled;
  return Get(IsToggled) ? states::kOn : states::kOff;
}

void Switch::OnPropertyChanged(const BindableProperty& property) {
  if (&property == &IsToggled) UpdateVisualState();
  View::OnPropertyChanged(property);
}

}  // namespace ui
