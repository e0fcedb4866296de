#pragma once

#include <QPointer>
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
// what to do when one changes, so that a change re-applies only what it affects. The host
// keeps each widget behind a guarded pointer: Qt may delete a widget (its window closed)
// while its element lives on.
class ViewHandler {
 public:
  using Host = ViewHost;
  using Node = QPointer<QWidget>;
  using MapFunction = host::MapFunction;

  virtual ~ViewHandler() = default;
  // Makes the element's widget; the host adds the widgets of its children after.
  virtual QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const = 0;
  virtual std::span<const PropertyMapping> Mappings() const = 0;
  // Puts a child's widget at `index` among the widget's children; containers override it.
  virtual void PlaceChild(ui::Element& /*element*/, QWidget& /*widget*/, std::size_t /*index*/,
                          ui::Element& /*child*/, QWidget& /*childWidget*/) const {}

  // What the host calls; each acts only on widgets that still exist.
  void InsertChild(ui::Element& element, Node& widget, std::size_t index, ui::Element& child,
                   Node& childWidget) const {
    if (widget && childWidget) PlaceChild(element, *widget, index, child, *childWidget);
  }
  static void Apply(MapFunction map, ui::Element& element, Node& widget, ViewHost& host) {
    if (widget) map(element, *widget, host);
  }
  // Out of its layout at once; deleted once control is back in the event loop, since the
  // change may come from one of the widget's own handlers.
  static Node None() { return {}; }
  static void Remove(Node& widget) {
    if (!widget) return;
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
  }
};

}  // namespace qh::host
