/*
 * Turns an element tree into widgets, parents before children, and records each pair in views_
 * under the element's address. Subscriptions kept in the record bring later changes back here,
 * where the record gives the handler to use. A record goes when its element is destroyed or
 * removed from its parent, and its subscriptions go with it. Qt may delete a widget earlier, so
 * its pointer is checked before use.
 */
#include "platform/qt/ViewHost.h"

#include <stdexcept>
#include <string>

#include "platform/qt/Accessibility.h"

namespace qh::host {

QWidget* ViewHost::CreateView(ui::Element& element, QWidget* parent) {
  const ViewHandler* handler = FindHandler(element.Type());
  if (handler == nullptr) {
    throw std::logic_error("no view handler for " + std::string(element.Type().name));
  }
  QWidget* widget = handler->Create(element, *this, parent);
  MarkHeadingLevel(element, *widget);  // before any mapping gives the widget its first text

  // The first mappings run before the subscriptions below exist, so a property they set on this
  // element does not call back into this host.
  ui::ForEachDistinctMapping(handler->Mappings(),
                             [&](MapFunction map) { map(element, *widget, *this); });

  auto view = std::make_unique<View>();
  view->widget = widget;
  view->handler = handler;
  view->changed = element.PropertyChanged.Subscribe(
      [this, &element](ui::Object&, const ui::PropertyChangedArgs& e) {
        OnPropertyChanged(element, e.property);
      });
  view->children = element.ChildrenChanged.Subscribe(
      [this, &element](ui::Object&, const ui::ChildrenChangedArgs& e) {
        OnChildrenChanged(element, e);
      });
  // The key is a bare address, so the record must not outlive the element: another element could
  // later be created at the same place.
  view->destroying = element.Destroying.Subscribe(
      [this, &element](ui::Object&, const ui::EventArgs&) { views_.erase(&element); });
  // Recorded before the children are made, so WidgetFor already finds the parent while they are
  // created.
  views_[&element] = std::move(view);

  for (std::size_t i = 0; i < element.ChildCount(); ++i) {
    ui::Element& child = *element.ChildAt(i);
    if (FindHandler(child.Type()) == nullptr) continue;  // shown by its parent's handler, if at all
    // The index counts elements, not widgets: when the second of three children has no handler,
    // the third is still inserted at 2.
    handler->InsertChild(element, *widget, i, child, *CreateView(child, widget));
  }
  return widget;
}

void ViewHost::OnPropertyChanged(ui::Element& element, const ui::BindableProperty& property) {
  const auto it = views_.find(&element);
  // The record can outlast its widget; there is then nothing to update.
  if (it == views_.end() || !it->second->widget) return;
  QWidget& widget = *it->second->widget;
  ui::ForEachMappingOf(it->second->handler->Mappings(), property,
                       [&](MapFunction map) { map(element, widget, *this); });
}

void ViewHost::OnChildrenChanged(ui::Element& element, const ui::ChildrenChangedArgs& change) {
  const auto it = views_.find(&element);
  if (it == views_.end() || !it->second->widget) return;
  // The view itself, not the iterator: making the child's view inserts into the map.
  const View& view = *it->second;
  QWidget& widget = *view.widget;
  if (change.change == ui::ChildrenChangedArgs::Change::Added) {
    if (FindHandler(change.child.Type()) == nullptr) return;
    QWidget* childWidget = CreateView(change.child, &widget);
    view.handler->InsertChild(element, widget, change.index, change.child, *childWidget);
    // Qt leaves a child added to an already visible parent hidden until it is shown. Children made
    // with the whole tree appear with their window instead.
    childWidget->show();
    return;
  }
  // Fetched before Forget, which erases the record that leads to it.
  QPointer<QWidget> childWidget = WidgetFor(change.child);
  Forget(change.child);
  if (childWidget) {
    // Out of the layout now; deleted once control is back in the event loop, since the change
    // may come from one of the child widget's own handlers.
    childWidget->hide();
    childWidget->setParent(nullptr);
    childWidget->deleteLater();
  }
}

void ViewHost::Forget(ui::Element& element) {
  // The whole subtree is dropped, since the removed elements may live on without widgets. Erasing
  // an element that has no record does nothing.
  for (std::size_t i = 0; i < element.ChildCount(); ++i) Forget(*element.ChildAt(i));
  views_.erase(&element);
}

QWidget* ViewHost::WidgetFor(const ui::Element& element) const {
  const auto it = views_.find(&element);
  // Null means either that the element has no record or that its widget has been deleted.
  return it != views_.end() ? it->second->widget.data() : nullptr;
}

void ViewHost::Guard(const std::function<void()>& work) const {
  try {
    work();
  } catch (const std::exception& e) {
    // The handler runs inside the catch block, so it must not throw: its exception would go on
    // into Qt.
    onFailure_(e);
  }
}

}  // namespace qh::host
