#include "platform/qt/pictures/PictureRaster.h"

#include <QApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>
#include <utility>

namespace qh::host {

namespace {

// The device extent a picture is rendered in: its pixels are addressed as on the device, from
// its origin, though only the picture's own are ever written or kept.
constexpr int kMaxDeviceExtent = 16384;

}  // namespace

std::optional<PictureFrame> PictureFrame::Of(const QPainter& painter, const QRectF& target,
                                             const QRect& clip) {
  const QTransform device = painter.deviceTransform();
  const QPointF origin(device.dx(), device.dy());
  if (device.type() > QTransform::TxScale || device.m11() != device.m22() || device.m11() <= 0 ||
      origin != origin.toPoint()) {
    return std::nullopt;
  }
  return PictureFrame{target, clip, device.m11(), origin};
}

QRect PictureFrame::DevicePixels() const {
  const QRectF visible = target & QRectF(clip);
  return QRectF(origin + visible.topLeft() * ratio, visible.size() * ratio).toAlignedRect();
}

QImage PictureRaster::Render(QSvgRenderer& svg, const PictureFrame& frame, QRgb backdrop) {
  const QRect pixels = frame.DevicePixels();
  if (pixels.isEmpty() || pixels.left() < 0 || pixels.top() < 0 ||
      pixels.right() >= kMaxDeviceExtent || pixels.bottom() >= kMaxDeviceExtent) {
    return QImage();
  }
  // Untouched rows and columns of the canvas are never written, so they cost address space
  // rather than memory.
  QImage canvas(pixels.right() + 1, pixels.bottom() + 1, QImage::Format_ARGB32_Premultiplied);
  if (canvas.isNull()) return canvas;
  QPainter painter(&canvas);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(pixels, QColor::fromRgba(backdrop));
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The transform, hints and clip of the paint event's painter.
  painter.setTransform(
      QTransform(frame.ratio, 0, 0, frame.ratio, frame.origin.x(), frame.origin.y()));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setClipRect(frame.clip);
  svg.render(&painter, frame.target);
  painter.end();
  return canvas.copy(pixels);
}

const QImage& PictureRaster::For(QSvgRenderer& svg, const PictureFrame& frame, QRgb backdrop) {
  if (!pixels_.isNull() && frame == frame_ && backdrop == backdrop_) return pixels_;
  pixels_ = Render(svg, frame, backdrop);
  frame_ = frame;
  backdrop_ = backdrop;
  return pixels_;
}

void PictureRaster::Draw(QPainter& painter, const PictureFrame& frame, const QImage& pixels) {
  const QRect at = frame.DevicePixels();
  painter.drawImage(
      QRectF((QPointF(at.topLeft()) - frame.origin) / frame.ratio, QSizeF(at.size()) / frame.ratio),
      pixels);
}

namespace {

// A style sheet may paint any background at all.
bool MayBeStyled(const QWidget& widget) {
  return widget.testAttribute(Qt::WA_StyledBackground) || !widget.styleSheet().isEmpty();
}

}  // namespace

std::optional<QRgb> SolidBackdrop(const QWidget& widget) {
  if (widget.autoFillBackground() || MayBeStyled(widget) || !qApp->styleSheet().isEmpty()) {
    return std::nullopt;
  }
  for (const QWidget* under = widget.parentWidget(); under != nullptr;
       under = under->parentWidget()) {
    if (MayBeStyled(*under)) return std::nullopt;
    // A window without a fill of its own is filled with its palette's window brush.
    if (under->autoFillBackground() ||
        (under->isWindow() && !under->testAttribute(Qt::WA_NoSystemBackground))) {
      const QBrush brush = under->palette().brush(under->backgroundRole());
      if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255) return std::nullopt;
      return brush.color().rgba();
    }
  }
  return std::nullopt;
}

}  // namespace qh::host
