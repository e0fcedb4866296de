/*
 * Paints a rounded box with an optional soft shadow and lays out one content widget inside it.
 * SetLook turns the look into layout margins, made of shadow room, padding and stroke, and
 * painting and PartPoint work from the same outline, so all of them must agree on how much room
 * the shadow takes.
 */
#include "platform/qt/views/handlers/OutlinedBox.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>

#include "framework/elements/VisualElement.h"

namespace qh::host {

// Only the address of `strokePart` is kept, and PartPoint compares by it, so the property must
// outlive the box.
OutlinedBox::OutlinedBox(const ui::BindableProperty& strokePart, QWidget* parent)
    : QWidget(parent), strokePart_(&strokePart) {
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  // Vertically the box may shrink but never grows past its content's hint.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void OutlinedBox::SetLook(const Look& look) {
  if (look == look_) return;
  look_ = look;
  // Rounded up so that the content never overlaps a fractional stroke: 1.5 reserves 2 pixels.
  const int stroke = static_cast<int>(std::ceil(look_.thickness));
  layout()->setContentsMargins(ShadowRoom() + look_.padding +
                               QMargins(stroke, stroke, stroke, stroke));
  update();
}

void OutlinedBox::SetContent(QWidget& content) {
  // Deleting a layout item does not delete its widget, so the old content stays alive.
  auto* column = static_cast<QVBoxLayout*>(layout());
  while (QLayoutItem* item = column->takeAt(0)) delete item;
  column->addWidget(&content);
}

// How far the shadow reaches past the outline on each side. Radius 8 with offset (0, 4) gives left
// 8, top 4, right 8, bottom 12; a side the shadow has moved away from stops at 0.
QMargins OutlinedBox::ShadowRoom() const {
  if (look_.shadow.alpha() == 0) return {};
  const auto reach = [this](qreal offset) {
    return static_cast<int>(std::ceil(std::max<qreal>(0, look_.shadowRadius + offset)));
  };
  return {reach(-look_.shadowOffset.x()), reach(-look_.shadowOffset.y()),
          reach(look_.shadowOffset.x()), reach(look_.shadowOffset.y())};
}

QRectF OutlinedBox::Outline() const {
  return QRectF(rect().marginsRemoved(ShadowRoom()));
}

// Layers of the outline's shape, each a little wider and as faint, build a soft edge that
// reaches the shadow's radius and is as strong as its colour at its core.
void OutlinedBox::PaintShadow(QPainter& painter, const QRectF& outline) const {
  // One layer for each whole pixel of radius, from 1 to 12, which bounds the cost of a large
  // shadow.
  const int layers = std::clamp(static_cast<int>(look_.shadowRadius), 1, 12);
  QColor layer = look_.shadow;
  // Stacking n layers of alpha a gives 1 - (1 - a)^n, solved here for a. For a shadow of 0.36 in 2
  // layers each gets 0.2, as 1 - 0.8 * 0.8 = 0.36.
  layer.setAlphaF(static_cast<float>(1 - std::pow(1 - look_.shadow.alphaF(), 1.0 / layers)));
  painter.setPen(Qt::NoPen);
  painter.setBrush(layer);
  QPainterPath under;
  const QRectF core = outline.translated(look_.shadowOffset);
  for (int i = layers; i >= 1; --i) {
    const qreal spread = look_.shadowRadius * i / layers;
    const QRectF at = core.adjusted(-spread, -spread, spread, spread);
    QPainterPath path;
    // The corner radius grows with the spread, so each layer's edge runs parallel to the core's.
    path.addRoundedRect(at, look_.radius + spread, look_.radius + spread);
    // Outside the outline only: under a fill that lets it through, nothing shows.
    QPainterPath outside;
    outside.addRoundedRect(outline, look_.radius, look_.radius);
    painter.drawPath(path.subtracted(outside));
  }
}

void OutlinedBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF outline = Outline();
  // With no radius and no offset the shadow would lie entirely beneath the outline, so it is
  // skipped.
  if (look_.shadow.alpha() > 0 &&
      look_.shadowRadius + std::abs(look_.shadowOffset.x()) + std::abs(look_.shadowOffset.y()) >
          0) {
    PaintShadow(painter, outline);
  }
  // The stroke is centred on its path. With radius 10 and thickness 4 the path moves in by 2 and
  // gets radius 8, which puts the outer edge back at radius 10.
  const qreal half = look_.thickness / 2;
  const QRectF edge = outline.adjusted(half, half, -half, -half);
  const qreal radius = std::max<qreal>(0, look_.radius - half);
  painter.setBrush(look_.fill);
  painter.setPen(look_.thickness > 0 && look_.stroke.alpha() > 0
                     ? QPen(look_.stroke, look_.thickness)
                     : QPen(Qt::NoPen));
  painter.drawRoundedRect(edge, radius, radius);
}

QAccessibleInterface* OutlinedBox::MakeAccessible() {
  return new QAccessibleWidget(this, QAccessible::Grouping);
}

std::optional<QPoint> OutlinedBox::PartPoint(const ui::BindableProperty& property) const {
  const QRect outline = Outline().toRect();
  if (&property == strokePart_) {
    // A stroke thinner than a pixel has no pixel of its own pure colour to point at.
    if (look_.thickness < 1 || look_.stroke.alpha() == 0) return std::nullopt;
    return QPoint(outline.center().x(), outline.top() + static_cast<int>(look_.thickness / 2));
  }
  // In the padding above the content, where the content does not cover the fill.
  if (&property == &ui::VisualElement::BackgroundColor) {
    // With a stroke of 2 and a top padding of 10, the point lies 7 pixels below the outline's top.
    const int top = outline.top() + static_cast<int>(std::ceil(look_.thickness));
    if (look_.fill.alpha() == 0 || look_.padding.top() < 2) return std::nullopt;
    return QPoint(outline.center().x(), top + look_.padding.top() / 2);
  }
  return std::nullopt;
}

}  // namespace qh::host
