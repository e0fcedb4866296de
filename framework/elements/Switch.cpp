#include "framework/elements/Switch.h"

namespace ui {

const Property<Switch, bool> Switch::IsToggled{"IsToggled", false};
const Property<Switch, ui::Color> Switch::OnColor{"OnColor"};
const Property<Switch, ui::Color> Switch::ThumbColor{"ThumbColor"};

bool Switch::Toggle() {
  if (!Get(IsEnabled)) return false;
  SetIsToggled(!GetIsToggled());
  return true;
}

ColorPtr Switch::ThumbOutline() const {
  const ColorPtr thumb = Get(ThumbColor), track = Get(OnColor);
  if (!GetIsToggled() || !thumb || !track || !LooksLike(*thumb, *track)) return nullptr;
  return OutlineShade(*thumb);
}

std::string_view Switch::DesiredState() const {
  return DeclaredOrCommonState(GetIsToggled() ? states::kOn : states::kOff);
}

// Hosts hear of the new position before the app does: a handler of Toggled sees it drawn.
void Switch::OnPropertyChanged(const BindableProperty& property) {
  if (&property == &IsToggled) UpdateVisualState();
  View::OnPropertyChanged(property);
  if (&property == &IsToggled) Toggled.Raise(*this, ToggledEventArgs{GetIsToggled()});
}

}  // namespace ui
