#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/BindableObject.h"
#include "framework/resources/NameScope.h"
#include "framework/resources/ResourceContext.h"

namespace ui {

class Element;

struct ChildrenChangedArgs {
  enum class Change : std::uint8_t { Added, Removed };
  Change change;
  std::size_t index;  // where the child is (added) or was (removed)
  Element& child;
};

// A node of the element tree. A parent owns its children; a child knows its parent. An element
// is attached once its chain of parents reaches a resource context (the application), and only
// then is it styled. Destroying a parent releases its children, which may be adopted again.
class Element : public BindableObject {
  UI_OBJECT(Element, BindableObject)

 public:
  Element() = default;
  ~Element() override;

  // Raised after a child was added or removed; hosts keep their views in step.
  Event<ChildrenChangedArgs> ChildrenChanged;
  // Raised when the element is being destroyed, while it is still an Element.
  Event<EventArgs> Destroying;

  Element* Parent() const { return parent_; }

  const std::string& ElementId() const { return elementId_; }
  void SetElementId(std::string_view id) { elementId_.assign(id); }

  const std::shared_ptr<NameScope>& GetNameScope() const { return nameScope_; }
  void SetNameScope(std::shared_ptr<NameScope> scope) { nameScope_ = std::move(scope); }
  // The element's name scope: the one it carries, or a new one. Either way it is set (again)
  // on the element, which is how declarations begin.
  std::shared_ptr<NameScope> TakeOrCreateNameScope();

  std::size_t ChildCount() const { return children_.size(); }
  Element* ChildAt(std::size_t i) const { return children_[i].get(); }

  bool IsAttached() const { return context_ != nullptr; }
  // The context of the tree this element is attached to, or null.
  const ResourceContext* Context() const { return context_; }
  Appearance ShownAppearance() const override {
    return context_ != nullptr ? context_->CurrentAppearance() : Appearance::Light;
  }

  // Appearance changes reach every property that follows the appearance, down the tree.
  void PropagateAppearanceChange();

 protected:
  // Throws PropertyError unless `child` could become this element's child now.
  void CheckAdoptable(const Element& child) const;
  // Adds `child` after the last child. Throws PropertyError when it has another parent.
  void AppendChild(std::shared_ptr<Element> child);
  // The child at `index` as T (containers know what they hold).
  template <class T>
  std::shared_ptr<T> ChildAs(std::size_t index) const {
    return index < children_.size() ? std::static_pointer_cast<T>(children_[index]) : nullptr;
  }
  // For single-child slots: makes `child` the only child (none when null), releasing the one
  // it replaces.
  void SetSoleChild(std::shared_ptr<Element> child);
  // Takes `child` out, releasing it; false when it is not a child of this element.
  bool RemoveChild(const Element& child);

  // Called once the element joined a tree that reaches a context, before its children.
  virtual void OnAttached() {}
  virtual void OnDetached() {}
  // A context roots the tree it starts; it detaches it before it goes.
  void AttachAsRoot(const ResourceContext& context);
  void DetachTree();

 private:
  void RemoveChildAt(std::size_t index);
  void Attach(const ResourceContext& context);
  void Detach();

  Element* parent_ = nullptr;
  const ResourceContext* context_ = nullptr;
  std::vector<std::shared_ptr<Element>> children_;
  std::string elementId_;
  std::shared_ptr<NameScope> nameScope_;
};

}  // namespace ui
