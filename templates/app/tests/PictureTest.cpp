// The program's own window, saved by --screenshot in each appearance: its pixels against the
// theme's colours, resolved by the app itself. Only regions painted in one flat colour are
// counted, so another renderer's anti-aliasing does not matter.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "app/AppDelegate.h"
#include "framework/core/Color.h"
#include "framework/hosting/Platform.h"
#include "framework/hosting/Window.h"
#include "pages/WelcomePage.h"
#include "platform/headless/HeadlessPlatform.h"

namespace qh {
namespace {

struct Case {
  const char* name;
  ui::Appearance appearance;
};

// Rounds each channel to the nearest of 0 to 255: 0.5 gives 127.5 + 0.5 = 128. Without a colour
// the result is black. qRgb sets alpha to 255, as RGB32 pixels have it, so whole values can be
// compared.
QRgb Rgb(const ui::BindableObject& element) {
  const auto color = element.GetValue(ui::VisualElement::BackgroundColor).As<ui::Color>();
  const auto channel = [](float v) { return static_cast<int>(v * 255.0F + 0.5F); };
  return color ? qRgb(channel(color->Red()), channel(color->Green()), channel(color->Blue()))
               : qRgb(0, 0, 0);
}

// The share of the picture's pixels that are exactly `color`.
double ShareOf(const QImage& picture, QRgb color) {
  // Each match adds 1. An empty picture would divide zero by zero, so callers check for a null
  // image first.
  qsizetype same = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) same += picture.pixel(x, y) == color;
  }
  return static_cast<double>(same) / static_cast<double>(picture.width() * picture.height());
}

TEST(Picture, ShowsThePageAndTheCounterInTheThemesColours) {
  // Qt keeps references to argc and argv, so both must outlive the application object.
  int argc = 1;
  char name[] = "tests";
  char* argv[] = {name, nullptr};
  QCoreApplication qt(argc, argv);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const Case c : {Case{"light", ui::Appearance::Light}, Case{"dark", ui::Appearance::Dark}}) {
    SCOPED_TRACE(c.name);
    // A new platform for each pass, created before the application starts on it.
    ui::HeadlessPlatform platform;
    ASSERT_EQ(ui::ApplicationMain({}, nullptr, AppDelegate::kType), 0);
    // Comes before the colours are read, so that each pair yields the half for this appearance.
    platform.SetAppearance(c.appearance);
    auto& page = dynamic_cast<WelcomePage&>(*platform.ShownWindow()->VisiblePage());
    const QRgb background = Rgb(page);
    const QRgb counter = Rgb(page.CounterButton());

    const QString file = folder.filePath(QStringLiteral("%1.png").arg(c.name));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Keeps the program's cache in the temporary folder, which is deleted with it.
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder.path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUILLHARBOR_PROGRAM),
                  {QStringLiteral("--appearance"), QString::fromLatin1(c.name),
                   QStringLiteral("--screenshot"), file});
    // Waits up to two minutes; the exit code means something only after the program has ended.
    ASSERT_TRUE(program.waitForFinished(120000)) << "the program did not end";
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    // A missing or unreadable file gives a null image, which stays null through the conversion.
    const QImage picture = QImage(file).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    // Lower bounds, as text and images cover part of the page: of 1,000,000 pixels, over 300,000
    // must be background.
    EXPECT_GT(ShareOf(picture, background), 0.3);
    EXPECT_GT(ShareOf(picture, counter), 0.02);
  }
}

}  // namespace
}  // namespace qh
