/*
 * Keeps at most one radio button checked in a group. The group is not stored but worked out from
 * the element tree on each request, so it follows changes of parent and name. Checking a button,
 * renaming a checked one or attaching it unchecks the others, and arrow-style movement walks the
 * same group.
 */
#include "framework/elements/RadioButton.h"

#include "framework/elements/Page.h"
#include "framework/elements/TreeSearch.h"

namespace ui {

const Property<RadioButton, bool> RadioButton::IsChecked{"IsChecked", false};
const Property<RadioButton, std::string> RadioButton::GroupName{"GroupName"};
const Property<RadioButton, std::string> RadioButton::Content{"Content"};
const Property<RadioButton, ui::Color> RadioButton::TextColor{"TextColor"};
const Property<RadioButton, std::string> RadioButton::FontFamily{"FontFamily"};
const Property<RadioButton, double> RadioButton::FontSize{"FontSize", 14.0};

bool RadioButton::Choose() {
  // A checked button stays checked when chosen again; true means this call checked it.
  if (!Get(IsEnabled) || GetIsChecked()) return false;
  SetIsChecked(true);
  return true;
}

Element* RadioButton::GroupScope() const {
  // Unnamed buttons group with their siblings; named ones reach up to the nearest page, or to the
  // topmost ancestor if there is none.
  if (Get(GroupName).empty()) return Parent();
  Element* scope = nullptr;
  for (Element* e = Parent(); e != nullptr; e = e->Parent()) {
    scope = e;
    if (dynamic_cast<Page*>(e) != nullptr) break;
  }
  return scope;
}

std::vector<RadioButton*> RadioButton::Group() const {
  auto* self = const_cast<RadioButton*>(this);
  Element* scope = GroupScope();
  // Without a parent there is no tree to search, so the button is a group of one.
  if (scope == nullptr) return {self};
  std::vector<RadioButton*> group;
  const auto consider = [&](Element& element) {
    auto* radio = dynamic_cast<RadioButton*>(&element);
    // A page within the page is a scope of its own.
    if (radio != nullptr && radio->Get(GroupName) == Get(GroupName) &&
        radio->IsAttached() == IsAttached() && radio->GroupScope() == scope) {
      group.push_back(radio);
    }
  };
  if (Get(GroupName).empty()) {
    // Only direct children count here, whereas a named group is sought through the whole tree
    // below the scope.
    for (std::size_t i = 0; i < scope->ChildCount(); ++i) consider(*scope->ChildAt(i));
  } else {
    ForEachInTree(*scope, consider);
  }
  return group;
}

RadioButton* RadioButton::Neighbour(int step) const {
  const std::vector<RadioButton*> group = Group();
  const auto count = static_cast<int>(group.size());
  int at = 0;
  while (at < count && group[static_cast<std::size_t>(at)] != this) ++at;
  for (int i = 1; i < count; ++i) {
    // In C++ the remainder of a negative number is negative, hence the added count: from 0 with
    // step -1 among 4, -1 becomes 3.
    const int index = ((at + step * i) % count + count) % count;
    RadioButton* radio = group[static_cast<std::size_t>(index)];
    if (radio != this && radio->Get(IsEnabled)) return radio;
  }
  return nullptr;
}

void RadioButton::UncheckTheOthers() {
  for (RadioButton* radio : Group()) {
    // This re-enters OnPropertyChanged on the other button, which is unchecked by then and so goes
    // no further.
    if (radio != this && radio->GetIsChecked()) radio->SetIsChecked(false);
  }
}

std::string_view RadioButton::DesiredState() const {
  return GetIsChecked() ? DeclaredOrCommonState(states::kChecked) : View::DesiredState();
}

// Joining a group checked, it is the one checked now.
void RadioButton::OnAttached() {
  View::OnAttached();
  if (GetIsChecked()) UncheckTheOthers();
}

// Hosts hear of the change first, then the one unchecked raises its event, then this one: a
// handler of CheckedChanged finds one checked in the group, drawn.
void RadioButton::OnPropertyChanged(const BindableProperty& property) {
  if (&property == &IsChecked) UpdateVisualState();
  View::OnPropertyChanged(property);
  // A checked button given a new GroupName takes over that group, just as if it had been checked
  // there.
  const bool joins = &property == &IsChecked || &property == &GroupName;
  if (joins && GetIsChecked()) UncheckTheOthers();
  if (&property == &IsChecked) CheckedChanged.Raise(*this, CheckedChangedEventArgs{GetIsChecked()});
}

}  // namespace ui
