#pragma once

#include <QWidget>
#include <span>

#include "framework/elements/Element.h"
#include "framework/hosting/PropertyMapping.h"

namespace qh::host {

class ViewHost;

// Brings one aspect of a widget in step with its element's properties.
using MapFunction = void (*)(ui::Element& element, QWidget& widget, ViewHost& host);

// Which function shows a property.
using PropertyMapping = ui::PropertyMapping<MapFunction>;

// Maps one element type to a Qt widget: makes the widget, and says, property by property,
// what to do when one changes, so that a change re-applies only what it affects.
class ViewHandler {
 public:
  virtual ~ViewHandler() = default;
  // Makes the element's widget; the host adds the widgets of its children after.
  virtual QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const = 0;
  virtual std::span<const PropertyMapping> Mappings() const = 0;
  // Puts a child's widget at `index` among the widget's children; containers override it.
  // A child widget leaves by being deleted, which takes it out of any layout.
  virtual void InsertChild(ui::Element& /*element*/, QWidget& /*widget*/, std::size_t /*index*/,
                           ui::Element& /*child*/, QWidget& /*childWidget*/) const {}
};

// The handler for `type`, or for its nearest base type that has one; null when none has.
const ViewHandler* FindHandler(const ui::TypeInfo& type);

}  // namespace qh::host
