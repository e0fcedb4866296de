/*
 * Carries the properties that several handlers have in common to their widgets, and widget events
 * back to the element. Placement depends on an order: PlaceInColumn inserts the widget and marks
 * it, and MapPlacement does nothing without that mark. Events pass two layers, WhileAlive first
 * and then the host's Guard.
 */
#include "platform/qt/views/handlers/CommonMappings.h"

#include <QBoxLayout>
#include <QVariant>
#include <algorithm>

#include "framework/elements/Lengths.h"
#include "framework/elements/View.h"
#include "platform/qt/views/Accessibility.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/ViewHost.h"

namespace qh::host {

namespace {

// Set on a widget once a column holds it. Before that, a placement has nowhere to go (the
// column places the widget when it takes it), and looking it up would cost a walk through
// every widget of the column.
constexpr char kInColumn[] = "qhInColumn";

}  // namespace

void MapPlacement(ui::Element& element, QWidget& widget, ViewHost&) {
  if (!widget.property(kInColumn).toBool()) return;
  QWidget* parent = widget.parentWidget();
  // A parent with another kind of layout, such as a grid, gives null here and is left alone.
  auto* layout = parent != nullptr ? qobject_cast<QBoxLayout*>(parent->layout()) : nullptr;
  if (layout == nullptr) return;
  layout->setAlignment(&widget, ToAlignment(element.Get(ui::View::HorizontalPlacement)));
}

void PlaceInColumn(QBoxLayout& column, int index, const ui::Element& child, QWidget& childWidget) {
  // Stretch 0: the child claims no share of spare space. An index of -1 appends.
  column.insertWidget(index, &childWidget, 0,
                      ToAlignment(child.Get(ui::View::HorizontalPlacement)));
  childWidget.setProperty(kInColumn, true);
}

void MapEnabled(ui::Element& element, QWidget& widget, ViewHost&) {
  widget.setEnabled(element.Get(ui::VisualElement::IsEnabled));
}

int SizePixels(const ui::Element& element, const ui::BindableProperty& property, int none) {
  const auto request = ui::SizeRequest(element.Get<double>(property));
  return request ? Px(*request) : none;
}

void MapMinimumSize(ui::Element& element, QWidget& widget, ViewHost&) {
  widget.setMinimumSize(SizePixels(element, ui::VisualElement::MinimumWidth, 0),
                        SizePixels(element, ui::VisualElement::MinimumHeight, 0));
}

void MapSize(ui::Element& element, QWidget& widget, ViewHost&) {
  const int width = SizePixels(element, ui::VisualElement::MinimumWidth, 0);
  const int minimum = SizePixels(element, ui::VisualElement::MinimumHeight, 0);
  const int height = SizePixels(element, ui::VisualElement::Height, -1);
  // Height 30 with minimum 40 fixes the widget at 40; height 30 with no minimum fixes it at 30.
  // Without a height, marked by -1 because 0 is a valid request, the maximum is lifted again.
  widget.setMinimumSize(width, height >= 0 ? std::max(height, minimum) : minimum);
  widget.setMaximumHeight(height >= 0 ? std::max(height, minimum) : QWIDGETSIZE_MAX);
}

std::function<void(bool)> PointerOverOf(ui::VisualElement& element, ViewHost& host) {
  // The life check comes before the captured reference is used. The host is captured by reference
  // too, so it must outlive the widget.
  return WhileAlive(element, [&element, &host](bool over) {
    host.Guard([&element, over] { element.SetPointerOver(over); });
  });
}

void ActAsButtonOf(QAbstractButton& button, ui::Element& element, ViewHost& host,
                   void (*click)(ui::Element&)) {
  button.setObjectName(ToQString(element.ElementId()));
  button.setCursor(Qt::PointingHandCursor);
  button.setFocusPolicy(Qt::StrongFocus);
  // With the button as context object, the connection ends when the button is destroyed.
  QObject::connect(&button, &QAbstractButton::clicked, &button,
                   WhileAlive(element, [&element, &host, click](bool /*checked*/) {
                     host.Guard([&element, click] { click(element); });
                   }));
}

void MapAccessibleTexts(ui::Element& element, QWidget& widget, ViewHost&) {
  ApplyAccessibleTexts(element, widget);
}

}  // namespace qh::host
