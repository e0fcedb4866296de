/*
 * Turns a tree of elements into DOM nodes and keeps a record of each shown element, found by
 * element in one map and by id in another. CreateView fills both maps and subscribes to the
 * element; later changes look the record up again and run the handler's mappings or add and remove
 * child nodes. Forget takes the record out of both maps. Page events come in through Dispatch, by
 * id.
 */
#include "platform/web/DomHost.h"

#include <stdexcept>

namespace qh::web {

using emscripten::val;

val DomHost::CreateView(ui::Element& element) {
  const DomHandler* handler = FindHandler(element.Type());
  if (handler == nullptr) {
    throw std::logic_error("no DOM handler for " + std::string(element.Type().name));
  }
  val node = handler->Create(element, *this);
  const int id = nextId_++;
  node.call<void>("setAttribute", std::string("data-element"), std::to_string(id));

  for (const char* type : handler->Events()) {
    val::module_property("qhListen")(node, id, std::string(type));
  }
  auto view = std::make_unique<View>(View{id, node, handler, {}, {}, {}});
  view->changed = element.PropertyChanged.Subscribe(
      [this, &element](ui::Object&, const ui::PropertyChangedArgs& e) {
        const auto it = views_.find(&element);
        if (it == views_.end()) return;
        ui::ForEachMappingOf(it->second->handler->Mappings(), e.property,
                             [&](MapFunction map) { map(element, it->second->node, *this); });
      });
  view->children = element.ChildrenChanged.Subscribe(
      [this, &element](ui::Object&, const ui::ChildrenChangedArgs& e) {
        OnChildrenChanged(element, e);
      });
  view->destroying = element.Destroying.Subscribe(
      [this, &element](ui::Object&, const ui::EventArgs&) { Forget(element); });
  byId_[id] = &element;
  // The record is on the heap, so this reference stays good while the calls for the children add
  // entries to views_.
  View& record = *view;
  views_[&element] = std::move(view);

  // The subscription reports only later changes, so the mappings run here to give the node its
  // first state.
  ui::ForEachDistinctMapping(handler->Mappings(),
                             [&](MapFunction map) { map(element, record.node, *this); });
  for (std::size_t i = 0; i < element.ChildCount(); ++i) {
    ui::Element& child = *element.ChildAt(i);
    // Passes over a child that has no handler, since CreateView would throw for it and end the
    // whole build.
    if (FindHandler(child.Type()) == nullptr) continue;
    val childNode = CreateView(child);
    handler->InsertChild(record.node, i, childNode);
  }
  return node;
}

void DomHost::OnChildrenChanged(ui::Element& element, const ui::ChildrenChangedArgs& change) {
  const auto it = views_.find(&element);
  if (it == views_.end()) return;
  if (change.change == ui::ChildrenChangedArgs::Change::Added) {
    if (FindHandler(change.child.Type()) == nullptr) return;
    val childNode = CreateView(change.child);
    it->second->handler->InsertChild(it->second->node, change.index, childNode);
    return;
  }
  // Taken before Forget, which erases the record that holds the node. A child that was never shown
  // gives undefined, and there is nothing to remove.
  val childNode = NodeFor(change.child);
  Forget(change.child);
  if (!childNode.isUndefined()) childNode.call<void>("remove");
}

void DomHost::Forget(ui::Element& element) {
  // Descendants go first, and even when the element itself has no record, because the loop runs
  // before the lookup.
  for (std::size_t i = 0; i < element.ChildCount(); ++i) Forget(*element.ChildAt(i));
  const auto it = views_.find(&element);
  if (it == views_.end()) return;
  byId_.erase(it->second->id);
  views_.erase(it);
}

val DomHost::NodeFor(const ui::Element& element) const {
  const auto it = views_.find(&element);
  return it != views_.end() ? it->second->node : val::undefined();
}

int DomHost::IdOf(const ui::Element& element) const {
  const auto it = views_.find(&element);
  // Ids start at 1, so 0 means the element is not shown.
  return it != views_.end() ? it->second->id : 0;
}

void DomHost::Dispatch(int id, const std::string& type) {
  const auto it = byId_.find(id);
  if (it == byId_.end()) return;  // the element went; the page's event came too late
  ui::Element& element = *it->second;
  const DomHandler* handler = views_.at(&element)->handler;
  Guard([&] { handler->OnEvent(element, type); });
}

void DomHost::Guard(const std::function<void()>& work) const {
  try {
    work();
  } catch (const std::exception& e) {
    onFailure_(e);
  }
}

}  // namespace qh::web
