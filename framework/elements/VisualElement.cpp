/*
 * Gives drawn elements their styles and visual states, both by writing values into layers of the
 * property system. Attaching finds and applies the implicit style, SetStyle swaps the explicit
 * one, and detaching withdraws the implicit one. Changes of IsEnabled, VisualStates or the pointer
 * lead to UpdateVisualState, which asks the virtual DesiredState for a name and applies the
 * setters of the matching states.
 */
#include "framework/elements/VisualElement.h"

#include <algorithm>

#include "framework/core/Errors.h"

namespace ui {

const Property<VisualElement, Color> VisualElement::BackgroundColor{"BackgroundColor"};
const Property<VisualElement, double> VisualElement::MinimumHeight{"MinimumHeight", -1.0};
const Property<VisualElement, double> VisualElement::MinimumWidth{"MinimumWidth", -1.0};
const Property<VisualElement, double> VisualElement::Height{"Height", -1.0};
const Property<VisualElement, double> VisualElement::Opacity{"Opacity", 1.0};
const Property<VisualElement, bool> VisualElement::IsEnabled{"IsEnabled", true};
const Property<VisualElement, VisualStateGroupList, Element> VisualElement::VisualStates{
    "VisualStates"};

void VisualElement::SetStyle(std::shared_ptr<Style> style) {
  // Checked before anything is touched, so a refused style leaves the current one in place. Null
  // passes and just removes it.
  if (style && !Type().IsA(style->TargetType())) {
    throw PropertyError("a style for " + std::string(style->TargetType().name) +
                        " cannot dress a " + std::string(Type().name));
  }
  // Withdrawing needs the old style, so this runs before style_ is replaced.
  RemoveStyle(style_, ValueLayer::ExplicitStyle);
  style_ = std::move(style);
  ApplyStyle(style_, ValueLayer::ExplicitStyle);
}

void VisualElement::SetStyle(const Value& style) {
  auto asStyle = style.As<Style>();
  // An empty value clears the style; a value holding something other than a style is an error.
  if (!asStyle && !style.IsEmpty()) {
    throw PropertyError("the style of a " + std::string(Type().name) + " must be a style");
  }
  SetStyle(std::move(asStyle));
}

void VisualElement::ApplyStyle(const std::shared_ptr<Style>& style, ValueLayer layer) {
  if (style) ui::ApplyStyle(*this, *style, layer);
}

void VisualElement::RemoveStyle(const std::shared_ptr<Style>& style, ValueLayer layer) {
  if (style) ui::RemoveStyle(*this, *style, layer);
}

void VisualElement::OnAttached() {
  if (const ResourceDictionary* resources = Context()->RootResources()) {
    // The style of the element's own type, else the nearest base type whose style says it
    // applies to derived types.
    for (const TypeInfo* type = &Type(); type != nullptr; type = type->base) {
      auto style = FindImplicitStyle(*resources, *type);
      // A base type's style that does not apply to derived types is passed over, and the walk goes
      // on to the next base.
      if (style && (type == &Type() || style->AppliesToDerivedTypes())) {
        implicitStyle_ = std::move(style);
        break;
      }
    }
  }
  ApplyStyle(implicitStyle_, ValueLayer::ImplicitStyle);
  UpdateVisualState();
}

void VisualElement::OnDetached() {
  RemoveStyle(implicitStyle_, ValueLayer::ImplicitStyle);
  implicitStyle_.reset();
}

void VisualElement::SetPointerOver(bool over) {
  if (pointerOver_ == over) return;
  pointerOver_ = over;
  UpdateVisualState();
}

void VisualElement::OnPropertyChanged(const BindableProperty& property) {
  if (&property == &IsEnabled || &property == &VisualStates) UpdateVisualState();
  BindableObject::OnPropertyChanged(property);
}

std::string_view VisualElement::DesiredState() const {
  if (!Get(IsEnabled)) return states::kDisabled;
  return pointerOver_ ? states::kPointerOver : states::kNormal;
}

std::string_view VisualElement::DeclaredOrCommonState(std::string_view state) const {
  if (!Get(IsEnabled)) return states::kDisabled;
  if (const auto groups = Get(VisualStates)) {
    for (const auto& group : groups->Groups()) {
      if (group->FindState(state) != nullptr) return state;
    }
  }
  // Named with its class to bypass the virtual call: an override of DesiredState that uses this
  // helper would otherwise recurse without end.
  return VisualElement::DesiredState();
}

void VisualElement::UpdateVisualState() {
  // Applying setters can change IsEnabled or VisualStates, which calls back here through
  // OnPropertyChanged; the nested call returns at once.
  if (updatingState_) return;
  updatingState_ = true;
  // Clears the flag on an exception too; otherwise one throw would block later updates.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{updatingState_};
  const auto groups = Get(VisualStates);
  const std::string_view wanted = DesiredState();

  std::vector<const Setter*> setters;
  std::string entered;
  if (groups) {
    for (const auto& group : groups->Groups()) {
      const VisualState* state = group->FindState(wanted);
      // Each group falls back on its own: with PointerOver wanted, a group that declares just
      // Normal and Disabled gives Normal.
      if (state == nullptr) state = group->FindState(states::kNormal);
      if (state == nullptr) continue;
      if (entered.empty()) entered = state->Name();
      for (const auto& setter : state->Setters()) setters.push_back(setter.get());
    }
  }
  // Withdraw what the state being left set and the new one does not, then apply the new one.
  for (const BindableProperty* property : stateProperties_) {
    // A property set by both states keeps its old value until it is overwritten, without dropping
    // to a lower layer in between.
    const bool kept = std::any_of(setters.begin(), setters.end(),
                                  [&](const Setter* s) { return s->Property() == property; });
    if (!kept) ClearValue(*property, ValueLayer::VisualState);
  }
  stateProperties_.clear();
  for (const Setter* setter : setters) {
    SetValue(*setter->Property(), setter->GetValue(), ValueLayer::VisualState);
    stateProperties_.push_back(setter->Property());
  }
  currentState_ = std::move(entered);
}

}  // namespace ui
