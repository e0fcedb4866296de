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

struct WindowColours {
  AppearanceChoice appearance;
  std::string_view page, bar, button, buttonText, heading;
};

class WindowColoursTest : public ::testing::TestWithParam<WindowColours> {};

TEST_P(WindowColoursTest, PageBarAndButtonShowTheThemesColours) {
  const WindowColours& c = GetParam();
  RunningApp running(c.appearance);
  ASSERT_EQ(running.launchStatus, 0);
  QWidget& top = *running.platform.TopWindow();
  const QImage shot = running.Grab();

  EXPECT_EQ(Name(shot.pixelColor(top.width() / 2, top.height() - 10)), Name(PaletteColor(c.page)));
  EXPECT_EQ(Name(shot.pixelColor(4, 4)), Name(PaletteColor(c.bar)));
  QPushButton& button = running.ButtonWidget();
  const QPoint inside(6, button.height() / 2);
  EXPECT_EQ(Name(shot.pixelColor(button.mapTo(&top, inside))), Name(PaletteColor(c.button)));
  EXPECT_NE(button.styleSheet().indexOf(Css(PaletteColor(c.buttonText))), -1);

  auto* heading = top.findChildren<QLabel*>().value(1);  // after the navigation title
  ASSERT_NE(heading, nullptr);
  EXPECT_NE(heading->styleSheet().indexOf(Css(PaletteColor(c.heading))), -1);
  EXPECT_EQ(heading->font().family(), QStringLiteral("Lato"));
}

INSTANTIATE_TEST_SUITE_P(
    Appearances, WindowColoursTest,
    ::testing::Values(WindowColours{AppearanceChoice::Light, Snow, Snow,
                                    Iris, Snow, DeepNight},
                      WindowColours{AppearanceChoice::Dark, Soot, Soot,
                                    IrisHaze, Graphite, Snow}));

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
  auto* picture = running.platform.TopWindow()->findChild<QWidget*>(QStringLiteral("picture"));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->accessibleName().toStdString(), WelcomePage::kPictureDescription);
  auto labels = running.platform.TopWindow()->findChildren<QLabel*>();
  ASSERT_GE(labels.size(), 3);
  EXPECT_EQ(labels[1]->property("headingLevel").toInt(), 1);
  EXPECT_EQ(labels[2]->property("headingLevel").toInt(), 2);
  EXPECT_EQ(labels[2]->accessibleDescription().toStdString(), WelcomePage::kSubheadingDescription);

  // Assistive technology sees the headings as headings and the picture as a graphic.
  QAccessibleInterface* heading = QAccessible::queryAccessibleInterface(labels[1]);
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
