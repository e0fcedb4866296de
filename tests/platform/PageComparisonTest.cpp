// The comparison the pixel tests make, tried on the program's own screenshot: what another
// renderer's anti-aliasing makes of the picture passes, and each kind of regression fails.
#include <gtest/gtest.h>

#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <functional>

#include "platform/qt/pictures/PictureRaster.h"
#include "tests/platform/PageComparison.h"
#include "tests/platform/RunningApp.h"

namespace qh::host {
namespace {

using testing::RunningApp;

// The program's screenshot of the light page after `taps` taps.
QImage Screenshot(int taps) {
  QTemporaryDir dir;
  const QString shot = dir.filePath(QStringLiteral("page.png"));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(QUILLHARBOR_PROGRAM),
                {"--appearance", "light", "--taps", QString::number(taps), "--screenshot", shot});
  EXPECT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  return testing::PageIn(shot);
}

// The page as the program drew it, and where its parts are: the same page laid out in this
// process, at the program's size.
struct Page {
  QImage shot = Screenshot(3);
  QRect picture, heading, button;
  QRectF pictureTarget;  // where the picture's drawing lands, in its widget

  Page() {
    const RunningApp running(AppearanceChoice::Light);
    const QWidget& top = *running.platform.TopWindow();
    const auto onWindow = [&top](const QWidget& w) {
      return QRect(w.mapTo(&top, QPoint()), w.size());
    };
    picture = onWindow(running.WidgetOf(running.Picture()));
    heading = onWindow(running.WidgetOf(running.Heading()));
    button = onWindow(running.CounterWidget());
    // Contained in its widget and centred, as the page asks.
    QSvgRenderer svg(Svg());
    pictureTarget =
        QRectF(QPointF(), QSizeF(svg.defaultSize()).scaled(picture.size(), Qt::KeepAspectRatio));
    pictureTarget.moveCenter(QRectF(QPointF(), picture.size()).center());
  }
  static QString Svg() { return QStringLiteral(QUILLHARBOR_ASSETS "/images/lighthouse.svg"); }
};

// `page` with the picture rendered again over its backdrop by `render`, which is given the
// frame to fill and returns its device pixels.
using Render = std::function<QImage(QSvgRenderer&, const PictureFrame&, QRgb)>;
QImage WithPictureRenderedAgain(const Page& page, QPointF offset, const Render& render) {
  QSvgRenderer svg(Page::Svg());
  const PictureFrame frame{page.pictureTarget.translated(offset),
                           QRect(QPoint(), page.picture.size()), 1, page.picture.topLeft()};
  const QImage pixels = render(svg, frame, page.shot.pixel(page.picture.topLeft()));
  QImage changed = page.shot;
  QPainter(&changed).drawImage(frame.DevicePixels().topLeft(), pixels);
  return changed;
}
QImage PictureMovedBy(const Page& page, QPointF offset) {
  return WithPictureRenderedAgain(page, offset, &PictureRaster::Render);
}

// Another way to anti-alias: sixteen samples a pixel, averaged.
QImage PictureSupersampled(const Page& page) {
  return WithPictureRenderedAgain(
      page, {}, [](QSvgRenderer& svg, const PictureFrame& frame, QRgb backdrop) {
        const QRect at = frame.DevicePixels();
        QImage fine(at.size() * 4, QImage::Format_ARGB32_Premultiplied);
        fine.fill(backdrop);
        QPainter painter(&fine);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(4, 4);
        painter.translate(frame.origin - QPointF(at.topLeft()));
        painter.setClipRect(frame.clip);
        svg.render(&painter, frame.target);
        painter.end();
        return fine.scaled(at.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      });
}

// `area` of `page` moved by `by`, the page's background where it was.
QImage Moved(const Page& page, const QRect& area, QPoint by) {
  QImage changed = page.shot;
  QPainter painter(&changed);
  painter.fillRect(area, QColor::fromRgba(page.shot.pixel(area.topLeft())));
  painter.drawImage(area.topLeft() + by, page.shot.copy(area));
  return changed;
}

// One column of pixels inside the button, away from its caption and its rounded corners, a
// little bluer.
QImage ButtonWithABluerColumn(const Page& page) {
  QImage changed = page.shot;
  const int x = page.button.left() + page.button.width() / 4;
  for (int y = page.button.top() + 2; y <= page.button.bottom() - 2; ++y) {
    const QRgb c = changed.pixel(x, y);
    changed.setPixel(x, y, qRgb(qRed(c), qGreen(c), qBlue(c) > 247 ? qBlue(c) - 8 : qBlue(c) + 8));
  }
  return changed;
}

// The button two pixels wider: its right quarter moved right.
QImage ButtonWider(const Page& page) {
  QImage changed = page.shot;
  const QRect right = page.button.adjusted(page.button.width() * 3 / 4, 0, 0, 0);
  QPainter(&changed).drawImage(right.topLeft() + QPoint(2, 0), page.shot.copy(right));
  return changed;
}

// In `area`, the pixels in the colour the most unlike the area's corner (a text's own colour,
// where glyphs cover pixels wholly) a little redder.
QImage TextRedder(const Page& page, const QRect& area) {
  QImage changed = page.shot;
  const QRgb ground = page.shot.pixel(area.topLeft());
  const auto distance = [ground](QRgb c) {
    return std::abs(qRed(c) - qRed(ground)) + std::abs(qGreen(c) - qGreen(ground)) +
           std::abs(qBlue(c) - qBlue(ground));
  };
  QRgb ink = ground;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (distance(page.shot.pixel(x, y)) > distance(ink)) ink = page.shot.pixel(x, y);
    }
  }
  const QRgb redder =
      qRgb(qRed(ink) > 231 ? qRed(ink) - 24 : qRed(ink) + 24, qGreen(ink), qBlue(ink));
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (changed.pixel(x, y) == ink) changed.setPixel(x, y, redder);
    }
  }
  return changed;
}

using Make = std::function<QImage(const Page&)>;
Make PictureOffsetBy(QPointF offset) {
  return [offset](const Page& p) { return PictureMovedBy(p, offset); };
}
Make HeadingMovedBy(QPoint by) {
  return [by](const Page& p) { return Moved(p, p.heading, by); };
}

struct Change {
  const char* name;
  Make make;
  bool passes;
};

void PrintTo(const Change& c, std::ostream* out) {
  *out << c.name;
}

// clang-format off
const Change kChanges[] = {
    // What another renderer may do
    {"PictureAQuarterPixelRight",      PictureOffsetBy({0.25, 0}),            true},
    {"PictureHalfAPixelDown",          PictureOffsetBy({0, 0.5}),             true},
    {"PictureHalfAPixelDownAndRight",  PictureOffsetBy({0.5, 0.5}),           true},
    {"PictureAThirdOfAPixelUpAndLeft", PictureOffsetBy({-1.0 / 3, -1.0 / 3}), true},
    {"PictureSupersampled",            PictureSupersampled,                   true},
    // Regressions
    {"ButtonWithABluerColumn",         ButtonWithABluerColumn,                false},
    {"ButtonTwoPixelsWider",           ButtonWider,                           false},
    {"HeadingTwoPixelsDown",           HeadingMovedBy({0, 2}),                false},
    {"HeadingTwoPixelsLeft",           HeadingMovedBy({-2, 0}),               false},
    {"HeadingRedder",                  [](const Page& p) { return TextRedder(p, p.heading); }, false},
    {"PictureOneAndAHalfPixelsRight",  PictureOffsetBy({1.5, 0}),             false},
    {"CaptionOfFourTaps",              [](const Page&) { return Screenshot(4); }, false},
};
// clang-format on

// Made once per test process (each test runs in its own).
const Page& ThePage() {
  static const Page page;
  return page;
}

// Where `a` and `b` differ at all.
QRect Changed(const QImage& a, const QImage& b) {
  QRect changed;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    }
  }
  return changed;
}

// The parts are where this process found them: the picture drawn again in place is the
// program's, to the pixel.
TEST(PageComparison, FindsThePartsWhereTheProgramDrewThem) {
  const Page& page = ThePage();
  ASSERT_FALSE(page.shot.isNull());
  EXPECT_TRUE(PictureMovedBy(page, {}) == page.shot);
  EXPECT_TRUE(testing::LooksLike(page.shot, page.shot, "itself"));
}

class PageComparisonTest : public ::testing::TestWithParam<Change> {};

TEST_P(PageComparisonTest, TellsAnotherAntiAliasingFromARegression) {
  const Change& c = GetParam();
  const Page& page = ThePage();
  const QImage changed = c.make(page);
  ASSERT_FALSE(changed.isNull());
  const QRect changedArea = Changed(changed, page.shot);
  ASSERT_FALSE(changedArea.isEmpty()) << "the change changed nothing";
  const testing::PageDifference d = testing::DifferenceBetween(changed, page.shot);
  if (c.passes) {
    EXPECT_TRUE(testing::LooksLike(changed, page.shot, "the screenshot"));
  } else {
    EXPECT_FALSE(testing::LooksLike(changed, page.shot, "the screenshot"));
    // What the message says is where the change is.
    EXPECT_TRUE(changedArea.contains(d.bounds));
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, PageComparisonTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace qh::host
