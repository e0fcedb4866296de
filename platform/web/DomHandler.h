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
  virtual ~DomHandler() = default;
  // Makes the element's node; the host adds the nodes of its children after.
  virtual emscripten::val Create(ui::Element& element, DomHost& host) const = 0;
  virtual std::span<const PropertyMapping> Mappings() const = 0;
  // Puts a child's node at `index` among the node's children; containers override it. A
  // child's node leaves by being removed from the document.
  virtual void InsertChild(emscripten::val& /*node*/, std::size_t /*index*/,
                           emscripten::val& /*childNode*/) const {}
  // The DOM events the node reports back ("click", "pointerenter", ...), and what each does
  // to the element.
  virtual std::span<const char* const> Events() const { return {}; }
  virtual void OnEvent(ui::Element& /*element*/, std::string_view /*type*/) const {}
};

// The handler for `type`, or for its nearest base type that has one; null when none has.
const DomHandler* FindHandler(const ui::TypeInfo& type);

}  // namespace qh::web
