#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <optional>

class QPainter;
class QSvgRenderer;
class QWidget;

namespace qh::host {

// Where a vector picture lands: its rectangle and the clip in its widget's logical pixels, the
// device pixel ratio, and where the widget's origin is on the device, in device pixels.
struct PictureFrame {
  QRectF target;
  QRect clip;
  qreal ratio = 1;
  QPointF origin;

  // The frame of a picture painted by `painter`, which paints a widget; empty when the painter
  // turns or shears, or the widget does not start on a whole device pixel.
  static std::optional<PictureFrame> Of(const QPainter& painter, const QRectF& target,
                                        const QRect& clip);

  bool operator==(const PictureFrame&) const = default;
  // The device pixels the picture can touch.
  QRect DevicePixels() const;
};

// A picture rendered once over a solid backdrop and then copied: the copy holds the very
// pixels a render straight onto a device filled with that backdrop would leave, so painting it
// again costs a copy, not a render. What the pixels are kept for includes the backdrop, which
// anti-aliased edges blend with, and the place on the device: gradients are computed from
// device coordinates, so a picture moved by a pixel differs in the last bit of some colours.
class PictureRaster {
 public:
  // The pixels of `frame` over `backdrop`: those kept here, else rendered by `svg`. A null
  // image when there are too many to render.
  const QImage& For(QSvgRenderer& svg, const PictureFrame& frame, QRgb backdrop);
  // Copies `pixels` (made for `frame`) to where they belong on `painter`'s device.
  static void Draw(QPainter& painter, const PictureFrame& frame, const QImage& pixels);
  // Renders `svg` into `frame`'s device pixels filled with `backdrop`; a null image when
  // they are too many.
  static QImage Render(QSvgRenderer& svg, const PictureFrame& frame, QRgb backdrop);
  // A new picture: nothing kept is its.
  void Forget() { pixels_ = QImage(); }

 private:
  PictureFrame frame_;
  QRgb backdrop_ = 0;
  QImage pixels_;
};

// The solid colour painted under `widget`: the background of the nearest widget that fills
// its own, when that is one opaque colour. Empty when it is anything else (a gradient, a
// texture, a styled background), or when `widget` paints a background itself.
std::optional<QRgb> SolidBackdrop(const QWidget& widget);

}  // namespace qh::host
