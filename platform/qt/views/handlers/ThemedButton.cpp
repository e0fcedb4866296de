#include "platform/qt/views/handlers/ThemedButton.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <optional>

#include "framework/elements/Button.h"
#include "platform/qt/pictures/PictureRaster.h"
#include "platform/qt/views/Accessibility.h"

namespace qh::host {

ThemedButton::ThemedButton(std::function<void(bool)> pointer, QWidget* parent)
    : QPushButton(parent), pointer_(std::move(pointer)) {}

void ThemedButton::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  // The caption is one line: its height follows the font, not the text. Its width matters
  // only to a button that does not fill its column (the minimum width does not follow it:
  // the caption is elided instead).
  if (fillsWidth_) {
    widthHintStale_ = true;
  } else {
    updateGeometry();
  }
  update();
  TellNameChanged(*this);
}

void ThemedButton::SetFillsWidth(bool fills) {
  if (fills == fillsWidth_) return;
  fillsWidth_ = fills;
  if (!fills && widthHintStale_) updateGeometry();
  widthHintStale_ = false;
}

void ThemedButton::SetLook(const Look& look) {
  if (look == look_) return;
  const bool resized = look.padding != look_.padding || look.borderWidth != look_.borderWidth;
  look_ = look;
  if (resized) updateGeometry();
  update();
}

QSize ThemedButton::sizeHint() const {
  // Measured as drawn: an '&' is a character of the caption, not a mnemonic.
  const QSize text = fontMetrics().size(Qt::TextSingleLine, caption_);
  const int frame = 2 * look_.borderWidth;
  return QSize(text.width() + look_.padding.left() + look_.padding.right() + frame,
               text.height() + look_.padding.top() + look_.padding.bottom() + frame)
      .expandedTo(minimumSize());
}

QSize ThemedButton::minimumSizeHint() const {
  const QSize natural = sizeHint();
  return {std::min(natural.width(),
                   std::max(minimumWidth(), look_.padding.left() + look_.padding.right())),
          natural.height()};
}

// Every press and release repaints at once, so what does not change between them is kept: the
// caption shaped. The rounded face is drawn on each paint: kept as a pixmap, it took new memory
// for every button a page had shown (58 KB for the welcome button, four times that at twice the
// pixel ratio) to save a few microseconds of a repaint.
void ThemedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Over one solid colour, the button paints what is behind its rounded corners itself: Qt then
  // repaints it alone, without walking every sibling of a long column to find what shows
  // through. Over anything else it is drawn over its parent's paint, and says so for next time.
  const std::optional<QRgb> backdrop = SolidBackdrop(*this);
  if (backdrop) painter.fillRect(rect(), QColor::fromRgba(*backdrop));
  if (backdrop.has_value() != testAttribute(Qt::WA_OpaquePaintEvent)) {
    setAttribute(Qt::WA_OpaquePaintEvent, backdrop.has_value());
    if (!backdrop) update();  // this paint had nothing under its corners
  }
  PaintFace(painter, isDown() ? PressedFill() : look_.background);
  if (keyboardFocus_.RingShown(*this)) PaintFocusRing(painter);
  PaintCaption(painter, look_.text);
}

void ThemedButton::PaintCaption(QPainter& painter, const QColor& ink) const {
  if (shapedCaption_.text() != caption_ || shapedFont_ != font()) {
    shapedCaption_.setText(caption_);
    shapedCaption_.setTextFormat(Qt::PlainText);
    shapedCaption_.prepare(QTransform(), font());
    shapedFont_ = font();
  }
  const QSizeF size = shapedCaption_.size();
  const QRect inner = rect().marginsRemoved(look_.padding);
  painter.setFont(font());
  painter.setPen(ink);
  if (size.width() > inner.width()) {
    painter.drawText(inner, Qt::AlignCenter,
                     fontMetrics().elidedText(caption_, Qt::ElideRight, inner.width()));
    return;
  }
  painter.drawStaticText(QPointF(inner.x() + (inner.width() - size.width()) / 2,
                                 inner.y() + (inner.height() - size.height()) / 2),
                         shapedCaption_);
}

QAccessibleInterface* ThemedButton::MakeAccessible() {
  return MakeAccessibleButton(*this);
}

std::optional<QPoint> ThemedButton::PartPoint(const ui::BindableProperty& property) const {
  if (&property == &ui::VisualElement::BackgroundColor) {
    // Mid-height, inside the border and left of the caption.
    return QPoint(look_.borderWidth + std::max(1, look_.padding.left() / 2), height() / 2);
  }
  if (&property != &ui::Button::TextColor || caption_.isEmpty()) return std::nullopt;
  QImage mask(size(), QImage::Format_RGB32);
  mask.fill(Qt::black);
  {
    QPainter painter(&mask);
    PaintCaption(painter, Qt::white);
  }
  return NearestFullInk(mask);
}

// A font change may come with new glyphs for the same font (the system's font configuration
// arrived): the shaped caption holds the old ones.
void ThemedButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) shapedCaption_ = QStaticText();
  QPushButton::changeEvent(event);
}

void ThemedButton::focusInEvent(QFocusEvent* event) {
  keyboardFocus_.FocusIn(*event);
  QPushButton::focusInEvent(event);
}

// Tab on the only tab stop leaves the focus where it is, with no focus event: the ring shows
// all the same, since the keyboard is in use.
bool ThemedButton::focusNextPrevChild(bool next) {
  const bool moved = QPushButton::focusNextPrevChild(next);
  if (hasFocus()) keyboardFocus_.Used(*this);
  return moved;
}

// Return and Enter activate the button too, as Space does. Any key shows the ring.
void ThemedButton::keyPressEvent(QKeyEvent* event) {
  keyboardFocus_.Used(*this);
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
    event->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

// A press and a release show on the next paint, like every other change, rather than in two
// paints of their own as QAbstractButton's handlers make.
void ThemedButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !hitButton(event->position().toPoint())) {
    event->ignore();
    return;
  }
  tracking_ = true;
  setDown(true);
  event->accept();
}

void ThemedButton::mouseMoveEvent(QMouseEvent* event) {
  if (!tracking_) {
    event->ignore();
    return;
  }
  setDown(hitButton(event->position().toPoint()));  // sliding off and back on
  event->accept();
}

void ThemedButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !tracking_) {
    event->ignore();
    return;
  }
  tracking_ = false;
  const bool inside = isDown() && hitButton(event->position().toPoint());
  setDown(false);
  event->accept();
  if (inside) click();
}

void ThemedButton::enterEvent(QEnterEvent* event) {
  pointer_(true);
  QPushButton::enterEvent(event);
}

void ThemedButton::leaveEvent(QEvent* event) {
  pointer_(false);
  QPushButton::leaveEvent(event);
}

// The fill while pressed: darker, as a native button shows a press, in either appearance.
QColor ThemedButton::PressedFill() const {
  return look_.background.darker(125);
}

// The rounded fill and border.
void ThemedButton::PaintFace(QPainter& painter, const QColor& fill) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal half = 0.5 * look_.borderWidth;
  painter.setPen(look_.borderWidth > 0 ? QPen(fill, look_.borderWidth) : Qt::NoPen);
  painter.setBrush(fill);
  painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), look_.cornerRadius,
                          look_.cornerRadius);
  painter.restore();
}

// A ring inside the button's edge, in the caption's colour: the theme keeps that colour in
// strong contrast with the fill around it, in both appearances, and the ring takes no room.
void ThemedButton::PaintFocusRing(QPainter& painter) const {
  constexpr qreal kInset = 3, kWidth = 2;  // on whole pixels: crisp, not blended
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(look_.text, kWidth));
  painter.setBrush(Qt::NoBrush);
  const qreal radius = std::max<qreal>(0, look_.cornerRadius - kInset);
  painter.drawRoundedRect(QRectF(rect()).adjusted(kInset, kInset, -kInset, -kInset), radius,
                          radius);
  painter.restore();
}

}  // namespace qh::host
