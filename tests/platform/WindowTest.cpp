/*
 * Drives a running window with synthesised mouse and key events, then checks the pixels it paints,
 * the accessible texts on its widgets and the tap count its page keeps. Every window test starts a
 * RunningApp of its own, so taps, focus and appearance don't carry over from one test to the next.
 * Expected colours are looked up by palette key and compared with grabbed pixels; where no exact
 * colour is named, as for the focus ring and the pressed fill, luminance decides. Two
 * parameterised suites repeat their test in light and dark. The final test needs no window and
 * feeds portal values straight to the conversion.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <map>

#include "framework/core/Color.h"
#include "framework/elements/Label.h"
#include "platform/qt/views/Conversions.h"
#include "resources/PaletteKeys.h"
#include "resources/PaletteResources.h"
#include "tests/platform/RunningApp.h"

namespace qh::host {

// GoogleTest finds PrintTo through the argument's namespace, so it stays out of the unnamed one
// below. Any value but Dark prints as "light".
void PrintTo(AppearanceChoice appearance, std::ostream* out) {
  *out << (appearance == AppearanceChoice::Dark ? "dark" : "light");
}

namespace {

using namespace palette;
using testing::RunningApp;

// Both lookup results are dereferenced unchecked, so the key must be in the palette and hold a
// colour.
QColor PaletteColor(std::string_view key) {
  PaletteResources palette;
  return ToQColor(*palette.TryGetValue(key)->As<ui::Color>());
}

// Alpha is part of the text, so opaque red gives "#ffff0000". Comparing names rather than QColor
// values makes a failed check print readable colours.
std::string Name(const QColor& c) {
  return c.name(QColor::HexArgb).toStdString();
}

// Whether `colour` is painted somewhere inside `area` of `shot`: glyph stems of text at
// these sizes have fully covered pixels, so text shows its exact colour.
bool Shows(const QImage& shot, const QRect& area, const QColor& colour) {
  // QRect's bottom and right are the last pixels inside, hence <=: a top of 5 and a height of 10
  // cover rows 5 to 14. An empty area runs no pass and gives false.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (shot.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

// One row of expectations: the colours are palette keys, not values, and `name` also becomes the
// suffix of the test's name.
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

  // The image is indexed with widget coordinates, which fit as long as one image pixel stands for
  // one widget unit.
  EXPECT_EQ(Name(shot.pixelColor(top.width() / 2, top.height() - 10)), Name(PaletteColor(c.page)));
  EXPECT_EQ(Name(shot.pixelColor(4, 4)), Name(PaletteColor(c.bar)));
  QPushButton& button = running.CounterWidget();
  // The button's own origin is mapped into the top window, because the shot's coordinates start at
  // that window's corner.
  const QRect buttonArea(button.mapTo(&top, QPoint()), button.size());
  EXPECT_EQ(Name(shot.pixelColor(buttonArea.left() + 6, buttonArea.center().y())),
            Name(PaletteColor(c.button)));
  EXPECT_TRUE(Shows(shot, buttonArea, PaletteColor(c.buttonText)));

  QWidget& heading = running.WidgetOf(running.Heading());
  const QRect headingArea(heading.mapTo(&top, QPoint()), heading.size());
  EXPECT_TRUE(Shows(shot, headingArea, PaletteColor(c.heading)));
  EXPECT_EQ(heading.font().family(), QStringLiteral("Lato"));
}

// Values follow the field order page, bar, button, buttonText, heading; four of the five share one
// type, so a swap would still compile.
INSTANTIATE_TEST_SUITE_P(Appearances, WindowColoursTest,
                         ::testing::Values(WindowColours{"Light", AppearanceChoice::Light, Snow,
                                                         Snow, Iris, Snow, DeepNight},
                                           WindowColours{"Dark", AppearanceChoice::Dark, Soot, Soot,
                                                         IrisHaze, Graphite, Snow}),
                         [](const ::testing::TestParamInfo<WindowColours>& info) {
                           // GoogleTest accepts only letters, digits and underscores here, and
                           // each name must be unique within the suite.
                           return info.param.name;
                         });

TEST(Window, RealClicksAndKeyboardActivationCountTaps) {
  RunningApp running(AppearanceChoice::Light);
  QPushButton& button = running.CounterWidget();
  QTest::mouseClick(&button, Qt::LeftButton);
  // The singular "time" is checked at 1 and the plural at 4: one click, then one tap for each of
  // the three keys.
  EXPECT_EQ(RunningApp::AccessibleName(button), QStringLiteral("Pressed 1 time"));
  button.setFocus();
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    QTest::keyClick(&button, key);
  }
  EXPECT_EQ(RunningApp::AccessibleName(button), QStringLiteral("Pressed 4 times"));
  EXPECT_EQ(running.Page().TapCount(), 4);
}

// WCAG 2.x relative luminance and contrast ratio.
double Luminance(const QColor& c) {
  // Maps a channel from 0–255 to linear light in 0–1. For example 10 becomes about 0.039, under
  // the threshold, and so 0.039 / 12.92, about 0.003; 255 becomes 1.
  const auto channel = [](double v) {
    v /= 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
double Contrast(const QColor& a, const QColor& b) {
  // Taking the larger luminance as numerator makes the argument order irrelevant: black and white
  // give 1.05 / 0.05 = 21 either way, equal colours give 1.
  const double x = Luminance(a), y = Luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

class KeyboardTest : public ::testing::TestWithParam<AppearanceChoice> {};

// The focus starts on the button (a screen reader says where the user is), with no ring until
// the keyboard is used; Tab goes round the page's controls (its containers are no tab stops)
// back to the button, which then shows the ring inside it, standing out at least 3:1 from the
// fill next to it, leaving its size.
TEST_P(KeyboardTest, TheFocusStartsOnTheButtonAndTabShowsItsRing) {
  RunningApp running(GetParam());
  QWidget& top = *running.platform.TopWindow();
  QPushButton& button = running.CounterWidget();
  // QApplication::focusWidget() is null while no window of the application is active, so
  // activation has to come first and be settled.
  top.activateWindow();
  RunningApp::Settle();
  ASSERT_EQ(QApplication::focusWidget(), &button) << "the focus does not start on the button";
  const QSize size = button.size();
  const QRect area(button.mapTo(&top, QPoint()), button.size());
  // Taken before any Tab, as the ring is later found by the difference between this image and the
  // one after.
  const QImage before = running.Grab();

  // Where the keyboard sends it: the focus. A page has fewer tab stops than this.
  constexpr int kMostTabStops = 64;
  // The limit ends the loop if focus never returns; the assertion after it then fails.
  for (int presses = 0; presses < kMostTabStops; ++presses) {
    // The target is read anew on each pass, since every Tab may have moved the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    RunningApp::Settle();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->findChildren<QWidget*>().isEmpty())
        << "a container took the focus: " << focused->metaObject()->className();
    if (focused == &button) break;
  }
  ASSERT_EQ(QApplication::focusWidget(), &button) << "Tab never came back to the button";
  const QImage after = running.Grab();
  EXPECT_EQ(button.size(), size);

  // The ring: the pixels Tab changed. Its colour is the one most of them took, set against
  // the colour most of them had (the fill next to it).
  std::map<QRgb, int> ringColours, underColours;
  int ring = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (before.pixel(x, y) == after.pixel(x, y)) continue;
      ++ring;
      ++ringColours[after.pixel(x, y)];
      ++underColours[before.pixel(x, y)];
    }
  }
  // A closed ring one pixel thick has about 2 * (width + height) pixels, so this asks for over
  // half of one: for 100 by 40, more than 140 of 276. It also guarantees that the maps below
  // aren't empty.
  ASSERT_GT(ring, area.width() + area.height()) << "no ring around the button";
  // Dereferences the largest entry, so `counts` must not be empty. On a tie the lowest QRgb value
  // wins, as the map is ordered and max_element keeps the first.
  const auto most = [](const std::map<QRgb, int>& counts) {
    return QColor::fromRgb(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                             return a.second < b.second;
                           })->first);
  };
  EXPECT_GE(Contrast(most(ringColours), most(underColours)), 3.0)
      << most(ringColours).name().toStdString() << " on "
      << most(underColours).name().toStdString();

  // Return then taps, once.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // Exactly 1 also shows that none of the Tab presses tapped the button.
  EXPECT_EQ(running.Page().TapCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Appearances, KeyboardTest,
                         ::testing::Values(AppearanceChoice::Light, AppearanceChoice::Dark),
                         [](const ::testing::TestParamInfo<AppearanceChoice>& info) {
                           return info.param == AppearanceChoice::Light ? "Light" : "Dark";
                         });

TEST(Window, APressShowsADarkerFillWithoutMovingTheLayout) {
  RunningApp running(AppearanceChoice::Dark);
  QPushButton& button = running.CounterWidget();
  const QPoint inside(6, button.height() / 2);
  const QColor rest = running.PixelOf(button, inside);
  const QRect geometry = button.geometry();
  // Press and release are sent separately so that the held state can be sampled between them; the
  // tap is counted once both are done.
  QTest::mousePress(&button, Qt::LeftButton);
  const QColor pressed = running.PixelOf(button, inside);
  EXPECT_LT(Luminance(pressed), Luminance(rest));
  EXPECT_EQ(button.geometry(), geometry);
  QTest::mouseRelease(&button, Qt::LeftButton);
  EXPECT_EQ(running.PixelOf(button, inside), rest);
  EXPECT_EQ(running.Page().TapCount(), 1);
}

TEST(Window, HoverAndDisabledStatesDriveTheButtonsColours) {
  RunningApp running(AppearanceChoice::Light);
  QPushButton& button = running.CounterWidget();
  ui::Button& element = running.Page().CounterButton();
  const QPoint inside(6, button.height() / 2);

  QTest::mouseMove(&button, button.rect().center());
  RunningApp::Settle();
  EXPECT_EQ(element.CurrentState(), ui::states::kPointerOver);
  // The pointer-over state sets nothing: the button keeps its colours.
  EXPECT_EQ(Name(running.PixelOf(button, inside)), Name(PaletteColor(Iris)));

  // Set on the element, not the widget, to check that the state travels down to the native button.
  element.SetValue(ui::VisualElement::IsEnabled, false);
  EXPECT_FALSE(button.isEnabled());
  EXPECT_EQ(Name(running.PixelOf(button, inside)), Name(PaletteColor(Silver)));
  QTest::mouseClick(&button, Qt::LeftButton);
  // The click on the disabled button must leave the count untouched.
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
  // Each check grabs again, because an earlier image would still hold the colours from before the
  // switch.
  EXPECT_EQ(Name(running.Grab().pixelColor(pageSpot)), Name(PaletteColor(Soot)));
  EXPECT_EQ(Name(running.Grab().pixelColor(4, 4)), Name(PaletteColor(Soot)));
  running.App().SetAppearance(ui::Appearance::Light);
  EXPECT_EQ(Name(running.Grab().pixelColor(pageSpot)), Name(PaletteColor(Snow)));
}

TEST(Window, AccessibilityTextsReachTheWidgets) {
  RunningApp running(AppearanceChoice::Light);
  QPushButton& button = running.CounterWidget();
  EXPECT_EQ(button.accessibleDescription().toStdString(), WelcomePage::kCounterHint);
  QWidget* picture = &running.WidgetOf(running.Picture());
  EXPECT_EQ(picture->accessibleName().toStdString(), WelcomePage::kPictureDescription);
  QWidget& headingWidget = running.WidgetOf(running.Heading());
  QWidget& subheadingWidget = running.WidgetOf(running.Subheading());
  // An unset property reads as 0 through toInt(), so a missing level fails here too.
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
  // Only the number 1 gives Dark. 2, 0 and a value that isn't a number, even the string "dark",
  // give Light, while a 1 wrapped in two D-Bus variants is still unwrapped to Dark.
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
