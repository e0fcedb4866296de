#pragma once

#include <vector>

#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/elements/CheckBox.h"
#include "framework/elements/View.h"

namespace ui {

// One choice of a group, shown with its Content text. At most one radio button of a group is
// checked: checking one (by code, by the reader, or by its joining the group checked) unchecks
// the one that was, and each raises CheckedChanged once. The last one checked or joined wins.
//
// Its group: with a GroupName, the radio buttons of that name on the same page (the nearest
// Page above it, or the top of its tree when there is none); without one, its siblings that
// have none. Radio buttons attached to an application and ones not yet attached are never
// each other's group.
class RadioButton : public View {
  UI_OBJECT(RadioButton, View)

 public:
  static const Property<RadioButton, bool> IsChecked;
  static const Property<RadioButton, std::string> GroupName;
  static const Property<RadioButton, std::string> Content;
  static const Property<RadioButton, ui::Color> TextColor;
  static const Property<RadioButton, std::string> FontFamily;
  static const Property<RadioButton, double> FontSize;

  Event<CheckedChangedEventArgs> CheckedChanged;

  bool GetIsChecked() const { return Get(IsChecked); }
  void SetIsChecked(bool checked) { SetValue(IsChecked, checked); }
  const std::string& GetContent() const { return Get(Content); }
  void SetContent(std::string_view text) { SetValue(Content, text); }

  // The reader chooses this one (a tap, a click, Space, an arrow key onto it); a disabled one
  // stays as it is. Returns whether it became checked.
  bool Choose();
  // The element its group is looked for in: its page (or the top of its tree) with a group
  // name, its parent without one; null when it has neither (it is a group of its own).
  Element* GroupScope() const;
  // Its group, itself included, in the order of the tree.
  std::vector<RadioButton*> Group() const;
  // The enabled radio button `step` places from this one in its group, going round at the
  // ends (what an arrow key moves to); null when there is no other.
  RadioButton* Neighbour(int step) const;

 protected:
  std::string_view DesiredState() const override;
  void OnAttached() override;
  void OnPropertyChanged(const BindableProperty& property) override;

 private:
  void UncheckTheOthers();
};

}  // namespace ui
