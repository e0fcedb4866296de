#pragma once

#include <QWidget>

#include "framework/elements/Element.h"

namespace qh::host {

class ViewHost;

// Maps one element type to a Qt widget and keeps the widget in step with the element.
class ViewHandler {
 public:
  virtual ~ViewHandler() = default;
  // Makes the element's widget, with the widgets of its children.
  virtual QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const = 0;
  // Brings every property the widget shows up to date; called after creation and after each
  // change of the element.
  virtual void Apply(ui::Element& element, QWidget& widget, ViewHost& host) const = 0;
};

// The handler for `type`, or for its nearest base type that has one; null when none has.
const ViewHandler* FindHandler(const ui::TypeInfo& type);

}  // namespace qh::host
