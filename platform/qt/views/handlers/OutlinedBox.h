#pragma once

#include <QColor>
#include <QMargins>
#include <QPointF>
#include <QWidget>

#include "platform/qt/views/ControlWidget.h"

namespace qh::host {

// A container drawn from the theme's values: a rounded fill and stroke around its one content,
// and, when it has one, a soft shadow under it. The shadow keeps room of its own inside the
// widget (its reach on each side), so that it is never cut by what lies around.
class OutlinedBox final : public QWidget, public ControlWidget {
 public:
  struct Look {
    QColor fill = Qt::transparent, stroke = Qt::transparent;
    qreal thickness = 0, radius = 0;
    QMargins padding = {};
    QColor shadow = Qt::transparent;  // transparent: no shadow
    qreal shadowRadius = 0;
    QPointF shadowOffset = {};
    friend bool operator==(const Look&, const Look&) = default;
  };

  // `strokePart`: the property whose colour the stroke is (Stroke, BorderColor).
  OutlinedBox(const ui::BindableProperty& strokePart, QWidget* parent);

  void SetLook(const Look& look);
  // Shows `content` inside, instead of the one before (which its owner deletes).
  void SetContent(QWidget& content);

  QAccessibleInterface* MakeAccessible() override;
  std::optional<QPoint> PartPoint(const ui::BindableProperty& property) const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  // The outline's rectangle: the widget less the shadow's room.
  QRectF Outline() const;
  QMargins ShadowRoom() const;
  void PaintShadow(QPainter& painter, const QRectF& outline) const;

  const ui::BindableProperty* strokePart_;
  Look look_;
};

}  // namespace qh::host
