#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/BindableObject.h"
#include "framework/resources/NameScope.h"

namespace ui {

class Application;

// A node of the element tree. A parent owns its children; a child knows its parent. An element
// is attached once its chain of parents reaches the application, and only then is it styled.
class Element : public BindableObject {
  UI_OBJECT(Element, BindableObject)

 public:
  Element* Parent() const { return parent_; }

  const std::string& ElementId() const { return elementId_; }
  void SetElementId(std::string_view id) { elementId_.assign(id); }

  const std::shared_ptr<NameScope>& GetNameScope() const { return nameScope_; }
  void SetNameScope(std::shared_ptr<NameScope> scope) { nameScope_ = std::move(scope); }
  // The element's name scope: the one it carries, or a new one. Either way it is set (again)
  // on the element, which is how declarations begin.
  std::shared_ptr<NameScope> TakeOrCreateNameScope();

  virtual std::size_t ChildCount() const { return 0; }
  virtual Element* ChildAt(std::size_t) const { return nullptr; }

  bool IsAttached() const { return application_ != nullptr; }
  // The application this element is attached to, or null.
  Application* GetApplication() const { return application_; }

  // Appearance changes reach every property that follows the appearance, down the tree.
  void PropagateAppearanceChange();

 protected:
  // Makes `child` this element's child (or detaches it when this is null); containers call it.
  void Adopt(Element& child);
  void Release(Element& child);
  // Puts `next` where `held` was: the old child is released, the new one adopted.
  template <class T>
  void ReplaceChild(std::shared_ptr<T>& held, std::shared_ptr<T> next) {
    if (next == held) return;
    if (held) Release(*held);
    held = std::move(next);
    if (held) Adopt(*held);
  }
  // Called once the element joined a tree that reaches the application, before its children.
  virtual void OnAttached() {}
  virtual void OnDetached() {}
  // The application roots the tree it starts.
  void AttachAsRoot(Application& application);

 private:
  void Attach(Application& application);
  void Detach();

  Element* parent_ = nullptr;
  Application* application_ = nullptr;
  std::string elementId_;
  std::shared_ptr<NameScope> nameScope_;
};

}  // namespace ui
