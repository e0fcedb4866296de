#pragma once

#include <emscripten/val.h>

#include <string>
#include <unordered_map>

#include "framework/elements/Page.h"
#include "framework/hosting/HostTree.h"
#include "platform/web/views/DomHandler.h"
#include "platform/web/views/HandlerTable.h"

namespace qh::web {

// The DOM nodes that show an element tree, kept in step with it by the framework's host
// algorithm; the web supplies only the nodes. Events from the page reach elements through ids,
// never through pointers the page could outlive.
class DomHost final : public ui::HostTree<emscripten::val, DomHandler> {
 public:
  // `adopt`: the page's first frame was rendered ahead of time, and the nodes in the document
  // are taken over (found by their data-element ids, which follow the same order) rather than
  // made again, until StopAdopting.
  DomHost(DomHandlerTable handlers, FailureHandler onFailure, bool adopt = false);
  void StopAdopting() { adopting_ = false; }

  // Makes the node of `element` and of its children, and follows them. Throws
  // std::logic_error when no handler in the table shows the element's type.
  emscripten::val CreateView(ui::Element& element) { return Show(element, None()); }
  // The id the page uses for `element`'s events (its node's data-element attribute), or 0.
  int IdOf(const ui::Element& element) const;

  // Marks the node of `page`'s default action (data-default-action), and no other button of the
  // page: the page's script finds what to give the taps made before the module was ready by
  // that mark, in the page rendered ahead of time as in one the module made.
  void MarkDefaultAction(ui::Page& page);

  // A DOM event of `type` on the node with `id`: its handler acts on the element, if the
  // element still lives; a failure stops there and is reported.
  void Dispatch(int id, const std::string& type);

 protected:
  emscripten::val Make(const DomHandler& handler, ui::Element& element,
                       const emscripten::val& parent) override;
  void Forgetting(ui::Element& element, emscripten::val& node) override;

 private:
  static emscripten::val None() { return DomHandler::None(); }

  std::unordered_map<int, ui::Element*> byId_;
  std::unordered_map<const ui::Element*, int> idOf_;
  int nextId_ = 1;
  bool adopting_ = false;
};

}  // namespace qh::web
