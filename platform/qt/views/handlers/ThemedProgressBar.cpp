#include "platform/qt/views/handlers/ThemedProgressBar.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "framework/elements/ProgressBar.h"

namespace qh::host {
namespace {

constexpr int kBar = 8;  // the bar's height, on whole pixels
constexpr qreal kTrackOpacity = 0.25;
// The least of the fill that shows for its colour to be found there.
constexpr int kLeastShown = 4;

}  // namespace

ThemedProgressBar::ThemedProgressBar(QWidget* parent)
    : RangeControl(parent, QAccessible::ProgressBar) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ThemedProgressBar::SetProgress(double progress, const QColor& colour) {
  progress = std::clamp(progress, 0.0, 1.0);
  if (progress == progress_ && colour == colour_) return;
  progress_ = progress;
  colour_ = colour;
  update();
}

QColor ThemedProgressBar::TrackColour(const QColor& progress) {
  QColor track = progress;
  track.setAlphaF(progress.alphaF() * kTrackOpacity);
  return track;
}

QSize ThemedProgressBar::sizeHint() const {
  return {200, kBar};
}

QSize ThemedProgressBar::minimumSizeHint() const {
  return {2 * kBar, kBar};
}

QRectF ThemedProgressBar::Bar() const {
  return QRectF(0, std::floor((height() - kBar) / 2.0), width(), kBar);
}

double ThemedProgressBar::FillEnd() const {
  return progress_ * width();
}

std::optional<QPoint> ThemedProgressBar::PartPoint(const ui::BindableProperty& property) const {
  if (&property != &ui::ProgressBar::ProgressColor || FillEnd() < kLeastShown) return std::nullopt;
  return QPoint(static_cast<int>(FillEnd() / 2), static_cast<int>(Bar().center().y()));
}

void ThemedProgressBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const QRectF bar = Bar();
  const qreal radius = kBar / 2.0;
  painter.setBrush(TrackColour(colour_));
  painter.drawRoundedRect(bar, radius, radius);
  if (FillEnd() <= 0) return;
  // The fill is clipped to the bar's rounded shape, so that a sliver at the start stays in it.
  QPainterPath shape;
  shape.addRoundedRect(bar, radius, radius);
  painter.setClipPath(shape);
  painter.fillRect(QRectF(bar.left(), bar.top(), FillEnd(), bar.height()), colour_);
}

}  // namespace qh::host
