#pragma once

#include <emscripten/val.h>

#include <span>
#include <string_view>

#include "framework/elements/Element.h"
#include "framework/hosting/PropertyMapping.h"

namespace qh::web {

class DomHost;

// Brings one aspect of a DOM node in step with its element's properties.
using MapFunction = void (*)(ui::Element& element, emscripten::val& node, DomHost& host);

// Which function shows a property.
using PropertyMapping = ui::PropertyMapping<MapFunction>;

// Maps one element type to DOM nodes, the same way the Qt host maps it to widgets: makes the
// node, and says, property by property, what to do when one changes.
class DomHandler {
 public:
  using Host = DomHost;
  using Node = emscripten::val;
  using MapFunction = web::MapFunction;

  virtual ~DomHandler() = default;
  // Makes the element's node; the host adds the nodes of its children after.
  virtual emscripten::val Create(ui::Element& element, DomHost& host) const = 0;
  // Takes over `node`, made for the element ahead of time (the page's first frame); a handler
  // that makes nodes of other elements in Create shows them here too.
  virtual emscripten::val Adopt(ui::Element& /*element*/, DomHost& /*host*/,
                                emscripten::val node) const {
    return node;
  }
  virtual std::span<const PropertyMapping> Mappings() const = 0;
  // The rules of the nodes it makes, by their class names: their structure and what is the
  // same whatever the theme (colours, fonts and sizes come from the properties). The page
  // carries every handler's rules from its first frame.
  virtual std::string_view Css() const { return {}; }
  // Puts a child's node at `index` among the node's children; containers override it.
  virtual void InsertChild(ui::Element& /*element*/, emscripten::val& /*node*/,
                           std::size_t /*index*/, ui::Element& /*child*/,
                           emscripten::val& /*childNode*/) const {}
  // The DOM events the node reports back ("click", "pointerenter", "input", ...), and what
  // each does to the element; the node is there to read what the reader changed (a value).
  virtual std::span<const char* const> Events() const { return {}; }
  virtual void OnEvent(ui::Element& /*element*/, emscripten::val& /*node*/,
                       std::string_view /*type*/) const {}

  // What the host calls.
  static void Apply(MapFunction map, ui::Element& element, emscripten::val& node, DomHost& host) {
    map(element, node, host);
  }
  static emscripten::val None() { return emscripten::val::undefined(); }
  // A removed child's node leaves the document.
  static void Remove(emscripten::val& node) {
    if (!node.isUndefined()) node.call<void>("remove");
  }
};

}  // namespace qh::web
