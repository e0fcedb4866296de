/*
 * Shows a stack element as a widget with a top-to-bottom box layout. Create builds the children
 * through the host in element order, and Apply updates padding and spacing without touching the
 * list of children.
 */
#include <QVBoxLayout>

#include "framework/elements/Layouts.h"
#include "platform/Theming.h"
#include "platform/ViewHost.h"
#include "platform/handlers/Handlers.h"

namespace qh::host {
QWidget* VerticalStackHandler::Create(ui::Element& element, ViewHost& host, QWidget* parent) const {
  auto& stack = static_cast<ui::VerticalStack&>(element);
  auto* widget = new QWidget(parent);
  widget->setObjectName(QStringLiteral("stack"));
  auto* layout = new QVBoxLayout(widget);
  for (const auto& child : stack.Children()) {
    // The horizontal placement is read here only; Apply does not revisit it.
    const auto& placement = child->Get<ui::Placement>(ui::View::HorizontalPlacement);
    // Stretch 0 leaves spare height to the stretch item added after the loop.
    layout->addWidget(host.CreateView(*child, widget), 0, ToAlignment(placement));
  }
  layout->addStretch(1);  // children sit at the top, in order
  return widget;
}

void VerticalStackHandler::Apply(ui::Element& element, QWidget& widget, ViewHost&) const {
  auto& stack = static_cast<ui::VerticalStack&>(element);
  const auto& padding = stack.Get<ui::Thickness>(ui::VerticalStack::Padding);
  // The cast holds because Create installed a QVBoxLayout.
  auto* layout = static_cast<QVBoxLayout*>(widget.layout());
  layout->setContentsMargins(ToMargins(padding));
  layout->setSpacing(Px(stack.Get<double>(ui::VerticalStack::Spacing)));
  ApplyAccessibility(stack, widget, {});
}

}  // namespace qh::host
