#include "framework/elements/Element.h"

#include "framework/core/Errors.h"

namespace ui {

std::shared_ptr<NameScope> Element::TakeOrCreateNameScope() {
  std::shared_ptr<NameScope> scope = GetNameScope();
  if (!scope) scope = std::make_shared<NameScope>();
  SetNameScope(scope);
  return scope;
}

void Element::Adopt(Element& child) {
  if (child.parent_ == this) return;
  if (child.parent_ != nullptr) {
    throw PropertyError(std::string(child.Type().name) + " already has a parent");
  }
  child.parent_ = this;
  if (application_ != nullptr) child.Attach(*application_);
}

void Element::Release(Element& child) {
  if (child.parent_ != this) return;
  child.Detach();
  child.parent_ = nullptr;
}

void Element::AttachAsRoot(Application& application) {
  Attach(application);
}

void Element::Attach(Application& application) {
  if (application_ == &application) return;
  application_ = &application;
  OnAttached();
  for (std::size_t i = 0; i < ChildCount(); ++i) {
    if (Element* child = ChildAt(i)) child->Attach(application);
  }
}

void Element::Detach() {
  if (application_ == nullptr) return;
  for (std::size_t i = 0; i < ChildCount(); ++i) {
    if (Element* child = ChildAt(i)) child->Detach();
  }
  OnDetached();
  application_ = nullptr;
}

void Element::PropagateAppearanceChange() {
  NotifyAppearanceChanged();
  for (std::size_t i = 0; i < ChildCount(); ++i) {
    if (Element* child = ChildAt(i)) child->PropagateAppearanceChange();
  }
}

}  // namespace ui
