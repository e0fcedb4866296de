/*
 * Checks that a picture rendered once into an image and then drawn from it matches painting the
 * SVG directly, and that the colour behind a picture is reported just when it is one solid colour.
 * The first test sends the same case along both paths onto equal windows and counts differing
 * pixels; the copied path goes frame, render, draw. The second builds a small widget tree and asks
 * for the colour behind its innermost widget.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

#include "platform/qt/pictures/PictureRaster.h"

namespace qh::host {
namespace {

constexpr QRgb kBackdrop = 0xfff6f2ff;

struct Case {
  const char* name;
  qreal ratio;
  QImage::Format format;
  QPointF offset;  // where the paint event's widget sits in its window
  QRectF target;
  QRect clip;
};

// What a paint event of a widget at `offset` on a window of `format` shows.
QImage Window(const Case& c) {
  // The size is in device pixels, so ratio 1.5 gives 450 by 390. Setting the ratio on the image
  // lets painters go on in the widget's own units.
  QImage window((QSize(300, 260) * c.ratio), c.format);
  window.setDevicePixelRatio(c.ratio);
  window.fill(kBackdrop);
  return window;
}

int DifferingPixels(const QImage& a, const QImage& b) {
  // -1 cannot be a count, so a size mismatch fails the comparison with 0 instead of reading
  // outside the smaller image.
  if (a.size() != b.size()) return -1;
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  return differing;
}

void PrepareLikeAPaintEvent(QPainter& painter, const Case& c) {
  // Moved first, because the clip is given in the widget's coordinates.
  painter.translate(c.offset);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setClipRect(c.clip);
}

// A copy of the kept pixels must be exactly what rendering straight onto the window gives:
// at ratios 1, 1.5 and 2, on opaque and translucent windows, whole and half pixel positions,
// pictures clipped by their widget.
TEST(PictureRaster, ACopyIsExactlyADirectRender) {
  QFile file(QStringLiteral(QUILLHARBOR_ASSETS "/images/lighthouse.svg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QSvgRenderer svg(file.readAll());
  ASSERT_TRUE(svg.isValid());
  // Position times ratio decides whether edges fall between pixels. halfPixel starts at 24.5, but
  // halfPixelRatio2 at (3 + 24.5) × 2 = 55, a whole one; ratio1_5 starts at 95 × 1.5 = 142.5, and
  // its clip at 290 cuts a picture reaching 295.
  const Case cases[] = {
      {"ratio1", 1, QImage::Format_RGB32, {0, 20}, {95, 0, 200, 200}, {0, 0, 390, 200}},
      {"alpha",
       1,
       QImage::Format_ARGB32_Premultiplied,
       {0, 20},
       {95, 0, 200, 200},
       {0, 0, 39, 200}},
      {"ratio2", 2, QImage::Format_RGB32, {0, 20}, {95, 0, 200, 200}, {0, 0, 390, 200}},
      {"halfPixel", 1, QImage::Format_RGB32, {0, 20}, {24.5, 0, 200, 200}, {0, 0, 249, 200}},
      {"halfPixelRatio2", 2, QImage::Format_RGB32, {3, 7}, {24.5, 0, 200, 200}, {0, 0, 249, 200}},
      {"clipped", 1, QImage::Format_RGB32, {0, 0}, {-20, -10, 240, 240}, {0, 0, 200, 200}},
      {"ratio1_5", 1.5, QImage::Format_RGB32, {0, 20}, {95, 0, 200, 200}, {0, 0, 290, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QImage direct = Window(c);
    {
      QPainter painter(&direct);
      PrepareLikeAPaintEvent(painter, c);
      svg.render(&painter, c.target);
    }
    QImage copied = Window(c);
    QPainter painter(&copied);
    painter.translate(c.offset);
    // This painter gets neither hints nor a clip of its own; the clip goes in through the frame,
    // so the match has to come from the frame, Render and Draw.
    const std::optional<PictureFrame> frame = PictureFrame::Of(painter, c.target, c.clip);
    ASSERT_TRUE(frame.has_value());
    const QImage pixels = PictureRaster::Render(svg, *frame, kBackdrop);
    PictureRaster::Draw(painter, *frame, pixels);
    painter.end();
    EXPECT_EQ(DifferingPixels(direct, copied), 0);
  }
}

// The backdrop is the colour the nearest filled ancestor paints, and only a single opaque one.
TEST(PictureRaster, TheBackdropIsKnownOnlyWhenItIsOneSolidColour) {
  enum class Page { Solid, Translucent, Gradient, StyleSheet, FillsItself };
  const struct {
    const char* name;
    Page page;
    bool known;
  } cases[] = {
      {"solid", Page::Solid, true},
      {"translucent", Page::Translucent, false},
      {"gradient", Page::Gradient, false},
      {"styleSheetBetween", Page::StyleSheet, false},
      {"pictureFillsItself", Page::FillsItself, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    // Parents are declared before their children, so the children are destroyed first and no
    // parent deletes a widget that lives on the stack.
    QWidget page(&window);
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    QLinearGradient gradient(0, 0, 0, 100);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, Qt::black);
    // The style sheet and self-filling cases also get the plain opaque colour here, so their own
    // twist is what makes the backdrop unknown.
    palette.setBrush(QPalette::Window, c.page == Page::Gradient      ? QBrush(gradient)
                                       : c.page == Page::Translucent ? QBrush(QColor(1, 2, 3, 128))
                                                                     : QBrush(QColor(kBackdrop)));
    page.setPalette(palette);
    QWidget between(&page);
    if (c.page == Page::StyleSheet) between.setStyleSheet(QStringLiteral("background: red;"));
    QWidget picture(&between);
    picture.setAutoFillBackground(c.page == Page::FillsItself);
    const std::optional<QRgb> backdrop = SolidBackdrop(picture);
    EXPECT_EQ(backdrop.has_value(), c.known);
    if (c.known && backdrop) {
      EXPECT_EQ(*backdrop, kBackdrop);
    }
  }
}

}  // namespace
}  // namespace qh::host
