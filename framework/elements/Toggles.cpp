/*
 * Defines the bindable properties of three toggle views and the state logic of Switch. A change of
 * IsToggled leads to UpdateVisualState, which asks DesiredState for the state to show.
 */
#include "framework/elements/Toggles.h"

namespace ui {

const BindableProperty CheckBox::Color{"Color", kType, PropertyKind::Color};

const BindableProperty Switch::IsToggled{"IsToggled", kType, PropertyKind::Bool, false};
const BindableProperty Switch::OnColor{"OnColor", kType, PropertyKind::Color};
const BindableProperty Switch::ThumbColor{"ThumbColor", kType, PropertyKind::Color};

const BindableProperty RadioButton::TextColor{"TextColor", kType, PropertyKind::Color};
const BindableProperty RadioButton::FontFamily{"FontFamily", kType, PropertyKind::Text,
                                               std::string()};
const BindableProperty RadioButton::FontSize{"FontSize", kType, PropertyKind::Double, 14.0};

std::string_view Switch::DesiredState() const {
  // Disabled outranks the toggle: a disabled switch that is on reports Disabled, not On.
  if (!Get<bool>(IsEnabled)) return states::kDisabled;
  return Get<bool>(IsToggled) ? states::kOn : states::kOff;
}

void Switch::OnPropertyChanged(const BindableProperty& property) {
  if (&property == &IsToggled) UpdateVisualState();
  // The base still has to react to IsEnabled and VisualStates.
  View::OnPropertyChanged(property);
}

}  // namespace ui
