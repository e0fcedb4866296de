#include "platform/qt/views/handlers/ThemedSlider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "framework/elements/Slider.h"

namespace qh::host {
namespace {

// The thumb is a finger's width; the track a bar the thumb rides on, and the widget as tall as
// a touch target.
constexpr int kThumb = 24;
constexpr int kTrack = 8;
constexpr int kHeight = 44;
constexpr int kRingGap = 2, kRingWidth = 2;
// The least of a track's piece that shows beside the thumb for its colour to be found there.
constexpr int kLeastShown = 4;

}  // namespace

ThemedSlider::ThemedSlider(Reader reader, QWidget* parent)
    : RangeControl(parent, QAccessible::Slider), reader_(std::move(reader)) {
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ThemedSlider::SetFraction(double fraction) {
  fraction = std::clamp(fraction, 0.0, 1.0);
  if (fraction == fraction_) return;
  fraction_ = fraction;
  update();
}

void ThemedSlider::SetLook(const Look& look) {
  if (look == look_) return;
  look_ = look;
  update();
}

// The thumb's centre travels between the track's ends, so that the thumb stays whole inside.
double ThemedSlider::TrackStart() const {
  return kThumb / 2.0 + kRingGap + kRingWidth;
}
double ThemedSlider::TrackEnd() const {
  return std::max(TrackStart(), width() - TrackStart());
}

QPointF ThemedSlider::ThumbCentreAt(double fraction) const {
  return {TrackStart() + fraction * (TrackEnd() - TrackStart()), height() / 2.0};
}

double ThemedSlider::FractionAt(double x) const {
  const double span = TrackEnd() - TrackStart();
  return span > 0 ? (x - TrackStart()) / span : 0.0;
}

QSize ThemedSlider::sizeHint() const {
  return {200, kHeight};
}

QSize ThemedSlider::minimumSizeHint() const {
  return {2 * static_cast<int>(TrackStart()) + kThumb, kHeight};
}

std::optional<QPoint> ThemedSlider::PartPoint(const ui::BindableProperty& property) const {
  const QPointF thumb = ThumbCentre();
  const int y = height() / 2;
  // The middle of the piece of track that shows beside the thumb, if enough of it does.
  const auto middleOf = [y](double from, double to) -> std::optional<QPoint> {
    if (to - from < kLeastShown) return std::nullopt;
    return QPoint(static_cast<int>(std::lround((from + to) / 2)), y);
  };
  if (&property == &ui::Slider::ThumbColor) return thumb.toPoint();
  if (&property == &ui::Slider::MinimumTrackColor) {
    return middleOf(TrackStart() - kTrack / 2.0, thumb.x() - kThumb / 2.0);
  }
  if (&property == &ui::Slider::MaximumTrackColor) {
    return middleOf(thumb.x() + kThumb / 2.0, TrackEnd() + kTrack / 2.0);
  }
  return std::nullopt;
}

void ThemedSlider::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // The track on whole pixel rows, so that its colour is exact along its middle.
  const QPointF thumb = ThumbCentre();
  const double top = std::floor(height() / 2.0) - kTrack / 2.0;
  const double capStart = TrackStart() - kTrack / 2.0, capEnd = TrackEnd() + kTrack / 2.0;
  const double radius = kTrack / 2.0;
  painter.setBrush(look_.maximumTrack);
  painter.drawRoundedRect(QRectF(thumb.x() - radius, top, capEnd - thumb.x() + radius, kTrack),
                          radius, radius);
  painter.setBrush(look_.minimumTrack);
  painter.drawRoundedRect(QRectF(capStart, top, thumb.x() - capStart + radius, kTrack), radius,
                          radius);
  painter.setBrush(look_.thumb);
  painter.drawEllipse(thumb, kThumb / 2.0, kThumb / 2.0);
  // The focus ring: around the thumb, a gap away, in the thumb's colour, which the theme sets
  // apart from the page in both appearances.
  if (hasFocus() && focusVisible_) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(look_.thumb, kRingWidth));
    const double ring = kThumb / 2.0 + kRingGap + kRingWidth / 2.0;
    painter.drawEllipse(thumb, ring, ring);
  }
}

// Arrows step by a small step (right and up raise the value), Page Up and Page Down by a large
// one, Home and End go to the ends. Any key shows the focus ring.
void ThemedSlider::keyPressEvent(QKeyEvent* event) {
  if (!focusVisible_) {
    focusVisible_ = true;
    update();
  }
  const bool mirrored = layoutDirection() == Qt::RightToLeft;
  const double small = ui::Slider::kSmallStep, large = ui::Slider::kLargeStep;
  switch (event->key()) {
    case Qt::Key_Right:
      reader_.stepBy(mirrored ? -small : small);
      break;
    case Qt::Key_Left:
      reader_.stepBy(mirrored ? small : -small);
      break;
    case Qt::Key_Up:
      reader_.stepBy(small);
      break;
    case Qt::Key_Down:
      reader_.stepBy(-small);
      break;
    case Qt::Key_PageUp:
      reader_.stepBy(large);
      break;
    case Qt::Key_PageDown:
      reader_.stepBy(-large);
      break;
    case Qt::Key_Home:
      reader_.moveTo(0);
      break;
    case Qt::Key_End:
      reader_.moveTo(1);
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

// The ring shows when the keyboard brought the focus, not a click.
void ThemedSlider::focusInEvent(QFocusEvent* event) {
  focusVisible_ = event->reason() == Qt::TabFocusReason ||
                  event->reason() == Qt::BacktabFocusReason ||
                  event->reason() == Qt::ShortcutFocusReason;
  QWidget::focusInEvent(event);
}

// A press anywhere on the slider takes the thumb there, and the thumb follows the pointer
// until the release.
void ThemedSlider::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  dragging_ = true;
  reader_.moveTo(FractionAt(event->position().x()));
  event->accept();
}

void ThemedSlider::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) {
    event->ignore();
    return;
  }
  reader_.moveTo(FractionAt(event->position().x()));
  event->accept();
}

void ThemedSlider::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) {
    event->ignore();
    return;
  }
  dragging_ = false;
  reader_.moveTo(FractionAt(event->position().x()));
  event->accept();
}

}  // namespace qh::host
