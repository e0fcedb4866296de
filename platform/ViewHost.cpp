/*
 * Creates a widget for an element through its type's handler, records the pair, and reapplies the
 * handler whenever the element changes.
 */
#include "platform/ViewHost.h"

#include <stdexcept>
#include <string>

#include "platform/AccessibleRoles.h"
#include "platform/ViewHandler.h"

namespace qh::host {

QWidget* ViewHost::CreateView(ui::Element& element, QWidget* parent) {
  const ViewHandler* handler = FindHandler(element.Type());
  if (handler == nullptr) {
    throw std::logic_error("no view handler for " + std::string(element.Type().name));
  }
  QWidget* widget = handler->Create(element, *this, parent);
  MarkHeadingLevel(element, *widget);  // before Apply gives the widget its first text
  // Recorded before Apply, so a handler that asks WidgetFor during it finds the widget.
  widgets_[&element] = widget;
  handler->Apply(element, *widget, *this);
  QPointer<QWidget> guard(widget);
  element.SetPropertyObserver(
      [this, handler, guard](ui::BindableObject& changed, const ui::BindableProperty&) {
        // The guard turns null once Qt destroys the widget, so later changes to the element are
        // ignored.
        if (guard) handler->Apply(static_cast<ui::Element&>(changed), *guard, *this);
      });
  return widget;
}

QWidget* ViewHost::WidgetFor(const ui::Element& element) const {
  const auto it = widgets_.find(&element);
  return it != widgets_.end() ? it->second.data() : nullptr;
}

void ViewHost::Guard(const std::function<void()>& work) const {
  try {
    work();
  } catch (const std::exception& e) {
    // Only exceptions derived from std::exception are reported here; others pass through to the
    // caller.
    onFailure_(e);
  }
}

}  // namespace qh::host
