#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>

#include "framework/core/Color.h"
#include "framework/elements/Label.h"
#include "platform/qt/Conversions.h"
#include "resources/PaletteKeys.h"
#include "resources/PaletteResources.h"
#include "tests/platform/RunningApp.h"

namespace qh::host {
namespace {

using namespace palette;
using testing::RunningApp;

QColor PaletteColor(std::string_view key) {
  PaletteResources palette;
  return ToQColor(*palette.TryGetValue(key)->As<ui::Color>());
}

std::string Name(const QColor& c) {
  return c.name(QColor::HexArgb).toStdString();
}

// Whether `colour` is painted somewhere inside `area` of `shot`: glyph stems of text at
// these sizes have fully covered pixels, so text shows its exact colour.
bool Shows(const QImage& shot, const QRect& area, const QColor& colour) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (shot.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

struct WindowColours {
  const char* name;
  AppearanceChoice appearance;
  std::string_view page, bar, button, buttonText, heading;
};

void PrintTo(const WindowColours& c, std::ostream* out) {
  *out << c.name;
}

class WindowColoursTest : public ::testing::TestWithParam<WindowColours> {};

TEST_P(WindowColoursTest, PageBarButtonAndTextShowTheThemesColours) {
  const WindowColours& c = GetParam();
  RunningApp running(c.appearance);
  ASSERT_EQ(running.launchStatus, 0);
  QWidget& top = *running.platform.TopWindow();
  const QImage shot = running.Grab();

  EXPECT_EQ(Name(shot.pixelColor(top.width() / 2, top.height() - 10)), Name(PaletteColor(c.page)));
  EXPECT_EQ(Name(shot.pixelColor(4, 4)), Name(PaletteColor(c.bar)));
  QPushButton& button = running.ButtonWidget();
  const QRect buttonArea(button.mapTo(&top, QPoint()), button.size());
  EXPECT_EQ(Name(shot.pixelColor(buttonArea.left() + 6, buttonArea.center().y())),
            Name(PaletteColor(c.button)));
  EXPECT_TRUE(Shows(shot, buttonArea, PaletteColor(c.buttonText)));

  QWidget& heading = running.WidgetOf(running.Heading());
  const QRect headingArea(heading.mapTo(&top, QPoint()), heading.size());
  EXPECT_TRUE(Shows(shot, headingArea, PaletteColor(c.heading)));
  EXPECT_EQ(heading.font().family(), QStringLiteral("Lato"));
}

INSTANTIATE_TEST_SUITE_P(Appearances, WindowColoursTest,
                         ::testing::Values(WindowColours{"Light", AppearanceChoice::Light, Snow,
                                                         Snow, Iris, Snow, DeepNight},
                                           WindowColours{"Dark", AppearanceChoice::Dark, Soot, Soot,
                                                         IrisHaze, Graphite, Snow}),
                         [](const ::testing::TestParamInfo<WindowColours>& info) {
                           return info.param.name;
                         });

TEST(Window, RealClicksAndKeyboardActivationCountTaps) {
  RunningApp running(AppearanceChoice::Light);
  QPushButton& button = running.ButtonWidget();
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(button.text(), QStringLiteral("Pressed 1 time"));
  button.setFocus();
  QTest::keyClick(&button, Qt::Key_Space);
  EXPECT_EQ(button.text(), QStringLiteral("Pressed 2 times"));
  EXPECT_EQ(running.Page().TapCount(), 2);
  EXPECT_EQ(button.accessibleName(), QStringLiteral("Pressed 2 times"));
}

TEST(Window, HoverAndDisabledStatesDriveTheButtonsColours) {
  RunningApp running(AppearanceChoice::Light);
  QPushButton& button = running.ButtonWidget();
  ui::Button& element = running.Page().CounterButton();
  const QPoint inside(6, button.height() / 2);

  QTest::mouseMove(&button, button.rect().center());
  RunningApp::Settle();
  EXPECT_EQ(element.CurrentState(), ui::states::kPointerOver);
  // The pointer-over state sets nothing: the button keeps its colours.
  EXPECT_EQ(Name(running.PixelOf(button, inside)), Name(PaletteColor(Iris)));

  element.SetValue(ui::VisualElement::IsEnabled, false);
  EXPECT_FALSE(button.isEnabled());
  EXPECT_EQ(Name(running.PixelOf(button, inside)), Name(PaletteColor(Silver)));
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(running.Page().TapCount(), 0);

  element.SetValue(ui::VisualElement::IsEnabled, true);
  EXPECT_EQ(Name(running.PixelOf(button, inside)), Name(PaletteColor(Iris)));
}

TEST(Window, ALiveAppearanceSwitchRecoloursTheRunningWindow) {
  RunningApp running(AppearanceChoice::Light);
  QWidget& top = *running.platform.TopWindow();
  const QPoint pageSpot(top.width() / 2, top.height() - 10);
  EXPECT_EQ(Name(running.Grab().pixelColor(pageSpot)), Name(PaletteColor(Snow)));
  running.App().SetAppearance(ui::Appearance::Dark);
  EXPECT_EQ(Name(running.Grab().pixelColor(pageSpot)), Name(PaletteColor(Soot)));
  EXPECT_EQ(Name(running.Grab().pixelColor(4, 4)), Name(PaletteColor(Soot)));
  running.App().SetAppearance(ui::Appearance::Light);
  EXPECT_EQ(Name(running.Grab().pixelColor(pageSpot)), Name(PaletteColor(Snow)));
}

TEST(Window, AccessibilityTextsReachTheWidgets) {
  RunningApp running(AppearanceChoice::Light);
  QPushButton& button = running.ButtonWidget();
  EXPECT_EQ(button.accessibleDescription().toStdString(), WelcomePage::kCounterHint);
  QWidget* picture = &running.WidgetOf(running.Picture());
  EXPECT_EQ(picture->accessibleName().toStdString(), WelcomePage::kPictureDescription);
  QWidget& headingWidget = running.WidgetOf(running.Heading());
  QWidget& subheadingWidget = running.WidgetOf(running.Subheading());
  EXPECT_EQ(headingWidget.property("headingLevel").toInt(), 1);
  EXPECT_EQ(subheadingWidget.property("headingLevel").toInt(), 2);
  EXPECT_EQ(subheadingWidget.accessibleDescription().toStdString(),
            WelcomePage::kSubheadingDescription);

  // Assistive technology sees the headings as headings and the picture as a graphic.
  QAccessibleInterface* heading = QAccessible::queryAccessibleInterface(&headingWidget);
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->role(), QAccessible::Heading);
  EXPECT_EQ(heading->text(QAccessible::Name).toStdString(), WelcomePage::kHeading);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(picture)->role(), QAccessible::Graphic);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&button)->role(), QAccessible::Button);
}

TEST(SystemAppearanceTest, PortalValuesMapToAppearances) {
  EXPECT_EQ(SystemAppearance::FromPortalValue(QVariant(1u)), ui::Appearance::Dark);
  EXPECT_EQ(SystemAppearance::FromPortalValue(QVariant(2u)), ui::Appearance::Light);
  EXPECT_EQ(SystemAppearance::FromPortalValue(QVariant(0u)), ui::Appearance::Light);
  EXPECT_EQ(SystemAppearance::FromPortalValue(
                QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(1u))))),
            ui::Appearance::Dark);
  EXPECT_EQ(SystemAppearance::FromPortalValue(QVariant(QStringLiteral("dark"))),
            ui::Appearance::Light);
}

}  // namespace
}  // namespace qh::host
