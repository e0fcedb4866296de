/*
 * Keeps the element tree consistent: parent links, ownership through children_, and the resource
 * context that the nodes of one tree share. AppendChild links a child and attaches it if this
 * element is attached; RemoveChildAt undoes both, and each raises ChildrenChanged last. Attach
 * runs from parent to children, Detach from children to parent.
 */
#include "framework/elements/Element.h"

#include "framework/core/Errors.h"

namespace ui {

Element::~Element() {
  Destroying.Raise(*this, EventArgs{});
  // Children that outlive this element are free to join another parent.
  for (const auto& child : children_) {
    child->Detach();
    child->parent_ = nullptr;
  }
}

std::shared_ptr<NameScope> Element::TakeOrCreateNameScope() {
  std::shared_ptr<NameScope> scope = GetNameScope();
  if (!scope) scope = std::make_shared<NameScope>();
  SetNameScope(scope);
  return scope;
}

void Element::CheckAdoptable(const Element& child) const {
  if (child.parent_ != nullptr) {
    throw PropertyError(std::string(child.Type().name) + " already has a parent");
  }
  if (&child == this) throw PropertyError("an element cannot be its own child");
}

void Element::AppendChild(std::shared_ptr<Element> child) {
  CheckAdoptable(*child);
  child->parent_ = this;
  Element& added = *child;
  children_.push_back(std::move(child));
  // The child is already linked and in children_, so its OnAttached can reach its parent.
  if (context_ != nullptr) added.Attach(*context_);
  ChildrenChanged.Raise(*this, {ChildrenChangedArgs::Change::Added, children_.size() - 1, added});
}

void Element::RemoveChildAt(std::size_t index) {
  const std::shared_ptr<Element> child = children_[index];  // lives until the notice is out
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  // Detached while parent_ still points here, so OnDetached can look up the tree.
  child->Detach();
  child->parent_ = nullptr;
  ChildrenChanged.Raise(*this, {ChildrenChangedArgs::Change::Removed, index, *child});
}

bool Element::RemoveChild(const Element& child) {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == &child) {
      RemoveChildAt(i);
      return true;
    }
  }
  return false;
}

void Element::SetSoleChild(std::shared_ptr<Element> child) {
  // Without this, setting the current child again would be refused, since it already has a parent.
  if (!children_.empty() && children_.front() == child) return;
  if (child) CheckAdoptable(*child);  // refused before anything changes
  if (!children_.empty()) RemoveChildAt(0);
  if (child) AppendChild(std::move(child));
}

void Element::AttachAsRoot(const ResourceContext& context) {
  Attach(context);
}

void Element::DetachTree() {
  Detach();
}

void Element::Attach(const ResourceContext& context) {
  if (context_ == &context) return;
  // Set before OnAttached, so a child appended there attaches at once; the loop below then meets
  // it and its Attach returns early.
  context_ = &context;
  OnAttached();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Attach(context);
}

void Element::Detach() {
  if (context_ == nullptr) return;
  // Children go first and context_ is cleared last, so OnDetached still finds the context.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Detach();
  OnDetached();
  context_ = nullptr;
}

void Element::PropagateAppearanceChange() {
  NotifyAppearanceChanged();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateAppearanceChange();
}

}  // namespace ui
