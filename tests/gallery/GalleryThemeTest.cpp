// The theme to pixels on the desktop: every part of every sample the gallery shows is drawn in
// the colour the theme resolves for it, light and dark. The rows are ThemeParts.h's, which the
// web's test reads too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>

#include "framework/hosting/Platform.h"
#include "framework/hosting/Window.h"
#include "gallery/GalleryDelegate.h"
#include "platform/qt/program/ProgramIdentity.h"
#include "platform/qt/program/QtPlatform.h"
#include "platform/qt/views/ControlWidget.h"
#include "platform/qt/views/HandlerTable.h"
#include "tests/gallery/ThemeParts.h"

namespace gallery::testing {
namespace {

using qh::host::AppearanceChoice;
using qh::host::QtPlatform;

// The gallery launched on the Qt platform, its window shown; the test drives it.
struct RunningGallery {
  QtPlatform platform;
  int launchStatus;

  static QtPlatform::Settings Embedded(AppearanceChoice appearance) {
    QtPlatform::Settings settings;
    settings.views = qh::host::ViewHandlerRows();
    settings.options.appearance = appearance;
    settings.runEventLoop = false;
    return settings;
  }
  explicit RunningGallery(AppearanceChoice appearance)
      : platform(Embedded(appearance)),
        launchStatus(ui::ApplicationMain({}, nullptr, GalleryDelegate::kType)) {
    if (QWidget* top = platform.TopWindow()) {
      [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(top);
    }
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  ui::Element& Page() const { return *platform.Delegate()->GetWindow()->VisiblePage(); }
  ui::Application& App() const { return *platform.Delegate()->GetApplication(); }
};

QColor QtColour(const ui::Color& colour) {
  return QColor::fromRgba(colour.ToArgb32());
}

// Channel by channel, the largest difference.
int Distance(const QColor& a, const QColor& b) {
  return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                   std::abs(a.blue() - b.blue())});
}

class GalleryTheme : public ::testing::TestWithParam<AppearanceChoice> {};

TEST_P(GalleryTheme, EveryPartIsDrawnInTheColourTheThemeResolvesForIt) {
  RunningGallery running(GetParam());
  ASSERT_EQ(running.launchStatus, 0);
  const bool dark = GetParam() == AppearanceChoice::Dark;
  for (const ThemePart& part : kThemeParts) {
    SCOPED_TRACE(NameOf(part));
    ui::Element* element = FindSample(running.Page(), part.id);
    ASSERT_NE(element, nullptr) << NameOf(part) << ": no element has this id";
    const std::shared_ptr<ui::Color> expected = ResolvedColour(*element, part);
    ASSERT_NE(expected, nullptr) << NameOf(part) << ": the theme gives it no colour";
    if (const ui::Color* named =
            PaletteColour(running.App(), dark ? part.darkName : part.lightName)) {
      EXPECT_EQ(expected->ToArgb32(), named->ToArgb32())
          << NameOf(part) << ": not the palette's " << (dark ? part.darkName : part.lightName);
    }
    QWidget* widget = running.platform.Host()->WidgetFor(*element);
    auto* control = dynamic_cast<qh::host::ControlWidget*>(widget);
    ASSERT_NE(control, nullptr) << NameOf(part) << ": its widget tells no part";
    const std::optional<QPoint> point = control->PartPoint(*part.property);
    ASSERT_TRUE(point.has_value()) << NameOf(part) << ": the part is not drawn";
    // The widget's own picture: a sample the page has scrolled away is drawn all the same.
    const QColor drawn = widget->grab().toImage().pixelColor(*point);
    const int tolerance = part.paint == Paint::Ink ? kInkTolerance : 0;
    EXPECT_LE(Distance(drawn, QtColour(*expected)), tolerance)
        << NameOf(part) << ": drawn " << drawn.name().toStdString() << ", the theme's "
        << expected->ToHex();
  }
}

INSTANTIATE_TEST_SUITE_P(BothAppearances, GalleryTheme,
                         ::testing::Values(AppearanceChoice::Light, AppearanceChoice::Dark),
                         [](const auto& info) {
                           return info.param == AppearanceChoice::Dark ? "Dark" : "Light";
                         });

}  // namespace
}  // namespace gallery::testing

// On Qt's offscreen platform, inside one QApplication, as the gallery's program.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qh::host::SetProgramIdentity({.program = "quillharbor-gallery",
                                .title = "Quillharbor Gallery",
                                .id = "org.quillharbor.Gallery",
                                .version = "1.0.0",
                                .delegate = gallery::GalleryDelegate::kType.name});
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
