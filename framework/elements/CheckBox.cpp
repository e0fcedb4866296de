#include "framework/elements/CheckBox.h"

namespace ui {

const Property<CheckBox, bool> CheckBox::IsChecked{"IsChecked", false};
const Property<CheckBox, ui::Color> CheckBox::Color{"Color"};

bool CheckBox::Toggle() {
  if (!Get(IsEnabled)) return false;
  SetIsChecked(!GetIsChecked());
  return true;
}

std::string_view CheckBox::DesiredState() const {
  return GetIsChecked() ? DeclaredOrCommonState(states::kChecked) : View::DesiredState();
}

// Hosts hear of the change before the app does: a handler of CheckedChanged sees it drawn.
void CheckBox::OnPropertyChanged(const BindableProperty& property) {
  if (&property == &IsChecked) UpdateVisualState();
  View::OnPropertyChanged(property);
  if (&property == &IsChecked) CheckedChanged.Raise(*this, CheckedChangedEventArgs{GetIsChecked()});
}

}  // namespace ui
