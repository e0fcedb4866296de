#pragma once

#include <emscripten/val.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/elements/Element.h"
#include "platform/web/DomHandler.h"

namespace qh::web {

// Builds and tracks the DOM nodes that show an element tree, and keeps them in step: a
// property change runs the mapping its handler names for that property, children added or
// removed gain or lose their nodes, and an element that goes is forgotten. Events from the
// page reach elements through ids, never through pointers the page could outlive.
class DomHost {
 public:
  using FailureHandler = std::function<void(const std::exception&)>;
  explicit DomHost(FailureHandler onFailure) : onFailure_(std::move(onFailure)) {}
  DomHost(const DomHost&) = delete;
  DomHost& operator=(const DomHost&) = delete;

  // Makes the node of `element` and of its children, and follows them. Throws
  // std::logic_error when no handler maps the element's type.
  emscripten::val CreateView(ui::Element& element);
  // The node of `element`, or undefined.
  emscripten::val NodeFor(const ui::Element& element) const;
  // The id the page uses for `element`'s events (its node's data-element attribute).
  int IdOf(const ui::Element& element) const;

  // A DOM event of `type` on the node with `id`: its handler acts on the element, if the
  // element still lives; a failure stops there and is reported.
  void Dispatch(int id, const std::string& type);
  void Guard(const std::function<void()>& work) const;

 private:
  struct View {
    int id;
    emscripten::val node;
    const DomHandler* handler;
    ui::Subscription changed, children, destroying;
  };

  void OnChildrenChanged(ui::Element& element, const ui::ChildrenChangedArgs& change);
  void Forget(ui::Element& element);

  FailureHandler onFailure_;
  std::map<const ui::Element*, std::unique_ptr<View>> views_;
  std::map<int, ui::Element*> byId_;
  int nextId_ = 1;
};

}  // namespace qh::web
