/*
 * Shows a scroll view as a frameless, transparent scroll area that moves its content vertically.
 * Create builds the content through the host; Apply only updates accessibility and the enabled
 * state.
 */
#include <QScrollArea>

#include "framework/elements/Layouts.h"
#include "platform/Theming.h"
#include "platform/ViewHost.h"
#include "platform/handlers/Handlers.h"

namespace qh::host {

QWidget* ScrollViewHandler::Create(ui::Element& element, ViewHost& host, QWidget* parent) const {
  auto& scroll = static_cast<ui::ScrollView&>(element);
  auto* area = new QScrollArea(parent);
  area->setFrameShape(QFrame::NoFrame);
  // The content is resized with the viewport, so wrapped text reflows to its width; there is no
  // horizontal bar to reach anything wider.
  area->setWidgetResizable(true);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The page behind shows through.
  area->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
  area->viewport()->setAutoFillBackground(false);
  if (auto content = scroll.GetContent()) {
    QWidget* child = host.CreateView(*content, area);
    // The area takes ownership of the child here.
    area->setWidget(child);
    child->setAutoFillBackground(false);  // setWidget turns it on
  }
  return area;
}

void ScrollViewHandler::Apply(ui::Element& element, QWidget& widget, ViewHost&) const {
  auto& scroll = static_cast<ui::ScrollView&>(element);
  ApplyAccessibility(scroll, widget, {});
  widget.setEnabled(scroll.Get<bool>(ui::VisualElement::IsEnabled));
}

}  // namespace qh::host
