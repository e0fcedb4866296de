#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "framework/elements/Element.h"
#include "framework/hosting/HostedTypes.h"
#include "framework/hosting/PropertyMapping.h"

namespace ui {

// How every host shows an element tree and keeps it in step: a node per element, made by the
// handler of its type; every mapping applied once to a new node; a property change runs the
// mappings its handler names for that property, and when it is one the parent places its
// children by (a cell, a placement), the parent puts that child in place again; children added
// or removed gain or lose their nodes; an element that goes is forgotten with its whole subtree.
//
// A platform supplies only what differs: its host makes the nodes (Make), and its handler base
// class `Handler` has
//   using Host = ...;         the platform's host, which derives from HostTree<Node, Handler>
//   using MapFunction = ...;  one mapping, run through Handler::Apply
//   std::span<const PropertyMapping<MapFunction>> Mappings() const;
//   void InsertChild(Element&, Node&, std::size_t index, Element& child, Node& childNode) const;
//       (also called for a child already in place, to place it again by what it carries)
//   static void Apply(MapFunction, Element&, Node&, Host&);  // a no-op when the node is gone
//   static void Remove(Node& childNode);  // takes a removed child's node out of the page
//   static Node None();  // what NodeFor answers for an element without a node
// `Node` is what the tree keeps per element: a guarded pointer, a handle, a value.
template <class Node, class Handler>
class HostTree {
 public:
  using Host = typename Handler::Host;
  using FailureHandler = std::function<void(const std::exception&)>;

  HostTree(std::string_view hostName, std::span<const HandlerRow<Handler>> handlers,
           FailureHandler onFailure)
      : hostName_(hostName), handlers_(handlers), onFailure_(std::move(onFailure)) {
    // A table with no rows is a program that forgot to hand its host its views, not one that
    // shows nothing: said here, rather than as a refusal of each kind of element.
    if (handlers_.empty())
      throw std::logic_error("the " + std::string(hostName) + " was given no handlers");
  }
  HostTree(const HostTree&) = delete;
  HostTree& operator=(const HostTree&) = delete;
  virtual ~HostTree() = default;

  // Makes the node of `element` and of its children, under `parent`, and follows them. Throws
  // std::logic_error naming the type and this host when no handler shows the element's type.
  Node Show(Element& element, const Node& parent) {
    const Handler& handler = HandlerOf(element);
    Node node = Make(handler, element, parent);
    auto view = std::make_unique<View>(View{node, &handler, {}, {}, {}});
    view->changed =
        element.PropertyChanged.Subscribe([this, &element](Object&, const PropertyChangedArgs& e) {
          OnPropertyChanged(element, e.property);
        });
    view->children = element.ChildrenChanged.Subscribe(
        [this, &element](Object&, const ChildrenChangedArgs& e) { OnChildrenChanged(element, e); });
    // Children are still there while their parent is being destroyed.
    view->destroying = element.Destroying.Subscribe(
        [this, &element](Object&, const EventArgs&) { Forget(element); });
    View& record = *view;  // stable: the map holds the record by pointer
    views_.insert_or_assign(&element, std::move(view));
    Shown(element, record.node);

    ForEachDistinctMapping(handler.Mappings(), [&](typename Handler::MapFunction map) {
      Handler::Apply(map, element, record.node, AsHost());
    });
    for (std::size_t i = 0; i < element.ChildCount(); ++i) {
      Element& child = *element.ChildAt(i);
      if (IsDrawnByParent(child)) continue;
      Node childNode = Show(child, record.node);
      handler.InsertChild(element, record.node, i, child, childNode);
    }
    return node;
  }

  // The node of `element`, or Handler::None() when it has none.
  Node NodeFor(const Element& element) const {
    const auto it = views_.find(&element);
    return it != views_.end() ? it->second->node : Handler::None();
  }
  const Handler* ShownBy(const Element& element) const {
    const auto it = views_.find(&element);
    return it != views_.end() ? it->second->handler : nullptr;
  }
  // Elements that have a node now.
  std::size_t ViewCount() const { return views_.size(); }

  // Runs `work` for an event coming from the platform; a failure stops there and is reported,
  // because no exception may cross the platform's event loop.
  void Guard(const std::function<void()>& work) const {
    try {
      work();
    } catch (const std::exception& e) {
      onFailure_(e);
    }
  }

 protected:
  // The node for `element`, made by its handler (or, where the platform has one already,
  // a node rendered ahead of time, taken over).
  virtual Node Make(const Handler& handler, Element& element, const Node& parent) = 0;
  // After the node is recorded, before its mappings run.
  virtual void Shown(Element& /*element*/, Node& /*node*/) {}
  // A child added after its parent was shown, now in its place.
  virtual void Inserted(Node& /*childNode*/) {}
  // The element's record is about to go.
  virtual void Forgetting(Element& /*element*/, Node& /*node*/) {}

 private:
  struct View {
    Node node;
    const Handler* handler;
    Subscription changed, children, destroying;
  };

  Host& AsHost() { return static_cast<Host&>(*this); }

  const HandlerRow<Handler>* RowOf(const Element& element) const {
    return FindRow(handlers_, element.Type());
  }
  bool IsDrawnByParent(const Element& element) const {
    const HandlerRow<Handler>* row = RowOf(element);
    return row != nullptr && row->handler == nullptr;
  }
  const Handler& HandlerOf(const Element& element) const {
    const HandlerRow<Handler>* row = RowOf(element);
    if (row == nullptr || row->handler == nullptr) {
      throw std::logic_error(
          "the " + std::string(hostName_) + " cannot show a " + std::string(element.Type().name) +
          (row != nullptr ? ": its parent draws it"
           : IsHosted(element.Type())
               ? ": this program was built without its view (VIEWS of quillharbor_add_app)"
               : ": no handler shows that type"));
    }
    return *row->handler;
  }

  void OnPropertyChanged(Element& element, const BindableProperty& property) {
    const auto it = views_.find(&element);
    if (it == views_.end()) return;
    View& view = *it->second;
    ForEachMappingOf(view.handler->Mappings(), property, [&](typename Handler::MapFunction map) {
      Handler::Apply(map, element, view.node, AsHost());
    });
    // After the child's own mappings: where it sits is its container's to say.
    Element* parent = element.Parent();
    if (parent == nullptr) return;
    const auto placed = PlacedBy(parent->Type());
    if (std::find(placed.begin(), placed.end(), &property) == placed.end()) return;
    const auto p = views_.find(parent);
    if (p == views_.end()) return;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
      if (parent->ChildAt(i) != &element) continue;
      p->second->handler->InsertChild(*parent, p->second->node, i, element, view.node);
      return;
    }
  }

  void OnChildrenChanged(Element& element, const ChildrenChangedArgs& change) {
    const auto it = views_.find(&element);
    if (it == views_.end()) return;
    // The record itself, not the iterator: showing the child inserts into the map.
    View& view = *it->second;
    if (IsDrawnByParent(change.child)) return;
    if (change.change == ChildrenChangedArgs::Change::Added) {
      Node childNode = Show(change.child, view.node);
      view.handler->InsertChild(element, view.node, change.index, change.child, childNode);
      Inserted(childNode);
      return;
    }
    Node childNode = NodeFor(change.child);
    Forget(change.child);
    Handler::Remove(childNode);
  }

  // Drops the records of `element` and its descendants; their nodes go with the caller's.
  void Forget(Element& element) {
    for (std::size_t i = 0; i < element.ChildCount(); ++i) Forget(*element.ChildAt(i));
    const auto it = views_.find(&element);
    if (it == views_.end()) return;
    Forgetting(element, it->second->node);
    views_.erase(it);
  }

  std::string_view hostName_;
  std::span<const HandlerRow<Handler>> handlers_;
  FailureHandler onFailure_;
  std::unordered_map<const Element*, std::unique_ptr<View>> views_;
};

}  // namespace ui
