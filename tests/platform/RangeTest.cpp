// The range controls on the Qt host: the reader's keys and pointer reach the element, the
// element's value reaches the widget and assistive technology, and the theme's colours are
// drawn where the widget says.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QDBusVariant>
#include <QKeySequence>
#include <QTest>
#include <vector>

#include "framework/elements/Accessibility.h"
#include "framework/elements/BusyIndicator.h"
#include "framework/elements/ProgressBar.h"
#include "framework/elements/Slider.h"
#include "framework/elements/VerticalStack.h"
#include "platform/qt/appearance/MotionPreference.h"
#include "platform/qt/views/ControlWidget.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/handlers/ThemedBusyIndicator.h"
#include "platform/qt/views/handlers/ThemedSlider.h"
#include "tests/platform/RunningApp.h"

namespace qh::host {
namespace {

using testing::RunningApp;

// `element` added at the end of the welcome page's column, shown.
template <class T>
T& Added(RunningApp& running, std::shared_ptr<T> element) {
  // Taken before the pointer is moved from. The reference stays good as long as the column holds
  // the element.
  T& added = *element;
  static_cast<ui::VerticalStack&>(*running.Heading().Parent()).Add(std::move(element));
  RunningApp::Settle();
  return added;
}

// A slider from 0 to 200 on a running app, with a log of its changes. Members are set up in the
// order they are declared: the app before the slider added to it, the slider before its widget,
// and the list before the handler that writes to it. The handler holds this object's address, so
// the object must stay where it was made.
struct ShownSlider {
  RunningApp running{AppearanceChoice::Light};
  ui::Slider& slider = Added(running, std::make_shared<ui::Slider>());
  ThemedSlider& widget = static_cast<ThemedSlider&>(running.WidgetOf(slider));
  std::vector<double> changes;
  ui::Subscription log =
      slider.ValueChanged.Subscribe([this](ui::Object&, const ui::ValueChangedEventArgs& args) {
        changes.push_back(args.newValue);
      });

  ShownSlider() {
    slider.SetValue(ui::Slider::Maximum, 200);
    widget.setFocus(Qt::TabFocusReason);
    // Whatever the set-up above raised is dropped, so that a test counts its own changes alone.
    changes.clear();
  }
  // The widget itself says where the thumb would be, so tests need no knowledge of its margins.
  // The point is rounded to whole pixels, so a value read back from it is compared within 1.
  QPoint AtFraction(double fraction) const { return widget.ThumbCentreAt(fraction).toPoint(); }
};

TEST(SliderOnQt, KeysStepTheValueWithinTheRangeOnceEach) {
  ShownSlider shown;
  // The presses build on one another, starting at 0. Arrows step by 2 and the page keys by 20 on
  // this range, so PageUp goes from 2 to 22 and PageDown back. The second Down at 0 and PageUp at
  // 200 stay put, which leaves eight changes from ten presses.
  const struct {
    Qt::Key key;
    double value;
  } presses[] = {
      {Qt::Key_Right, 2},    {Qt::Key_Up, 4},   {Qt::Key_Left, 2}, {Qt::Key_PageUp, 22},
      {Qt::Key_PageDown, 2}, {Qt::Key_Down, 0}, {Qt::Key_Down, 0}, {Qt::Key_End, 200},
      {Qt::Key_PageUp, 200}, {Qt::Key_Home, 0},
  };
  for (const auto& press : presses) {
    SCOPED_TRACE(QKeySequence(press.key).toString().toStdString());
    QTest::keyClick(&shown.widget, press.key);
    EXPECT_DOUBLE_EQ(shown.slider.GetValue(), press.value);
  }
  // Pressing against an end changes nothing, and raises nothing.
  EXPECT_EQ(shown.changes, (std::vector<double>{2, 4, 2, 22, 2, 0, 200, 0}));

  shown.slider.SetValue(ui::VisualElement::IsEnabled, false);
  // The value is 0 after Home, and End would take it to 200, so staying at 0 shows that a disabled
  // slider ignores the key.
  QTest::keyClick(&shown.widget, Qt::Key_End);
  EXPECT_EQ(shown.slider.GetValue(), 0);
}

TEST(SliderOnQt, DraggingTheThumbFollowsThePointerAndStopsAtTheEnds) {
  ShownSlider shown;
  const QPoint quarter = shown.AtFraction(0.25), half = shown.AtFraction(0.5);
  // The thumb is still at 0: pressing at a quarter brings the value to 0.25 × 200 = 50 at once,
  // before the pointer moves.
  QTest::mousePress(&shown.widget, Qt::LeftButton, {}, quarter);
  EXPECT_NEAR(shown.slider.GetValue(), 50, 1);
  QTest::mouseMove(&shown.widget, half);
  EXPECT_NEAR(shown.slider.GetValue(), 100, 1);
  QTest::mouseMove(&shown.widget, QPoint(shown.widget.width() + 50, half.y()));
  EXPECT_EQ(shown.slider.GetValue(), 200);
  // The release counts as a last position. It lies left of the widget, so the value goes to 0 and
  // makes the fourth change, after the press and two moves.
  QTest::mouseRelease(&shown.widget, Qt::LeftButton, {}, QPoint(-40, half.y()));
  EXPECT_EQ(shown.slider.GetValue(), 0);
  EXPECT_EQ(shown.changes.size(), 4u);
  // The thumb is drawn where the value is.
  EXPECT_EQ(shown.widget.ThumbCentre().toPoint(), shown.AtFraction(0));
}

TEST(SliderOnQt, AssistiveTechnologyReadsAndSetsTheValueByItsName) {
  ShownSlider shown;
  shown.slider.SetValue(ui::Accessibility::Description, std::string("Volume"));
  shown.slider.SetValue(37.0);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&shown.widget);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::Slider);
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Volume"));
  EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("37"));
  EXPECT_TRUE(accessible->state().focusable);
  QAccessibleValueInterface* value = accessible->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toDouble(), 37);
  EXPECT_EQ(value->minimumValue().toDouble(), 0);
  EXPECT_EQ(value->maximumValue().toDouble(), 200);
  EXPECT_EQ(value->minimumStepSize().toDouble(), 2);
  value->setCurrentValue(500.0);  // clamped by the element
  EXPECT_EQ(shown.slider.GetValue(), 200);
  // NaN compares false with both bounds, so a clamp made of comparisons could let it through. The
  // log below shows that it raises no change either.
  value->setCurrentValue(std::numeric_limits<double>::quiet_NaN());  // ignored
  EXPECT_EQ(shown.slider.GetValue(), 200);
  EXPECT_EQ(shown.changes, (std::vector<double>{37, 200}));
}

TEST(SliderOnQt, EachThemeColourIsDrawnWhereTheWidgetSaysInEveryStateAndAppearance) {
  for (const AppearanceChoice appearance : {AppearanceChoice::Light, AppearanceChoice::Dark}) {
    for (const bool enabled : {true, false}) {
      SCOPED_TRACE(std::string(appearance == AppearanceChoice::Light ? "light" : "dark") +
                   (enabled ? ", enabled" : ", disabled"));
      RunningApp running(appearance);
      ui::Slider& slider = Added(running, std::make_shared<ui::Slider>());
      // Half way, so that the track has a piece to show on both sides of the thumb.
      slider.SetValue(0.5);
      slider.SetValue(ui::VisualElement::IsEnabled, enabled);
      auto& widget = dynamic_cast<ControlWidget&>(running.WidgetOf(slider));
      for (const ui::BindableProperty* part :
           {&ui::Slider::MinimumTrackColor, &ui::Slider::MaximumTrackColor,
            &ui::Slider::ThumbColor}) {
        SCOPED_TRACE(part->FullName());
        const std::optional<QPoint> point = widget.PartPoint(*part);
        ASSERT_TRUE(point.has_value());
        // Compares the pixel really drawn with the colour the element has for that part. The
        // widget picks the point, so the test does not depend on the layout.
        EXPECT_EQ(running.PixelOf(running.WidgetOf(slider), *point), ColorOf(slider, *part));
      }
      // At an end, the track beyond the thumb is not drawn.
      slider.SetValue(1.0);
      // This slider keeps its default range, whose end is 1, so there is no point left to name.
      EXPECT_FALSE(widget.PartPoint(ui::Slider::MaximumTrackColor).has_value());
    }
  }
}

TEST(ProgressBarOnQt, IsReadAsAPercentageAndDrawnInTheThemesColourInEveryState) {
  for (const AppearanceChoice appearance : {AppearanceChoice::Light, AppearanceChoice::Dark}) {
    for (const bool enabled : {true, false}) {
      SCOPED_TRACE(std::string(appearance == AppearanceChoice::Light ? "light" : "dark") +
                   (enabled ? ", enabled" : ", disabled"));
      RunningApp running(appearance);
      ui::ProgressBar& bar = Added(running, std::make_shared<ui::ProgressBar>());
      bar.SetValue(ui::Accessibility::Description, std::string("Download"));
      bar.SetValue(ui::VisualElement::IsEnabled, enabled);
      QWidget& widget = running.WidgetOf(bar);
      auto& control = dynamic_cast<ControlWidget&>(widget);
      EXPECT_FALSE(control.PartPoint(ui::ProgressBar::ProgressColor).has_value());  // nothing done
      // 0.375 is 3/8, exact in binary, and so is 37.5, which lets the percentage below be compared
      // without tolerance.
      bar.SetProgress(0.375);
      const std::optional<QPoint> point = control.PartPoint(ui::ProgressBar::ProgressColor);
      ASSERT_TRUE(point.has_value());
      EXPECT_EQ(running.PixelOf(widget, *point), ColorOf(bar, ui::ProgressBar::ProgressColor));

      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
      EXPECT_EQ(accessible->role(), QAccessible::ProgressBar);
      EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Download"));
      EXPECT_FALSE(accessible->state().focusable);
      QAccessibleValueInterface* value = accessible->valueInterface();
      ASSERT_NE(value, nullptr);
      EXPECT_EQ(value->currentValue().toDouble(), 37.5);
      EXPECT_EQ(value->maximumValue().toDouble(), 100);
      // As a percentage this would make 0.9; the progress has to stay at 0.375.
      value->setCurrentValue(90.0);  // a reader cannot set a progress
      EXPECT_EQ(bar.GetProgress(), 0.375);
    }
  }
}

// The reader's motion preference for the length of a test.
struct ReducedMotion {
  // The preference is one object for the whole process, and widgets already shown follow it. The
  // destructor sets false rather than the earlier value, so two of these must not overlap.
  explicit ReducedMotion(bool reduced) { MotionPreference::Instance().SetReduced(reduced); }
  ~ReducedMotion() { MotionPreference::Instance().SetReduced(false); }
};

TEST(BusyIndicatorOnQt, TurnsOnlyWhileRunningAndShownAndStandsStillForReducedMotion) {
  RunningApp running(AppearanceChoice::Light);
  ui::BusyIndicator& busy = Added(running, std::make_shared<ui::BusyIndicator>());
  auto& widget = static_cast<ThemedBusyIndicator&>(running.WidgetOf(busy));
  EXPECT_FALSE(widget.Turning());  // stopped: nothing moves, nothing is drawn
  EXPECT_FALSE(widget.PartPoint(ui::BusyIndicator::Color).has_value());

  // Turning needs three things at once: running, shown, and motion not reduced. The steps below
  // take hiding and reduced motion in turn and undo them, and the turning resumes without another
  // start.
  busy.SetIsRunning(true);
  EXPECT_TRUE(widget.Turning());
  widget.hide();
  EXPECT_FALSE(widget.Turning());
  widget.show();
  EXPECT_TRUE(widget.Turning());
  {
    ReducedMotion reduced(true);
    EXPECT_FALSE(widget.Turning());
    const double still = widget.Angle();
    // Gives an animation the chance to move on between the two readings; without it, equal angles
    // would prove little.
    RunningApp::Settle();
    EXPECT_EQ(widget.Angle(), still);
    // Still, it shows that it runs.
    const std::optional<QPoint> point = widget.PartPoint(ui::BusyIndicator::Color);
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(running.PixelOf(widget, *point), ColorOf(busy, ui::BusyIndicator::Color));
  }
  EXPECT_TRUE(widget.Turning());
  busy.SetIsRunning(false);
  EXPECT_FALSE(widget.Turning());
}

TEST(BusyIndicatorOnQt, IsABusyProgressBarWithNoValueAndIsDrawnInTheThemesColour) {
  for (const AppearanceChoice appearance : {AppearanceChoice::Light, AppearanceChoice::Dark}) {
    RunningApp running(appearance);
    ReducedMotion reduced(true);  // so that the picture is taken where the widget says
    ui::BusyIndicator& busy = Added(running, std::make_shared<ui::BusyIndicator>());
    busy.SetValue(ui::Accessibility::Description, std::string("Loading"));
    QWidget& widget = running.WidgetOf(busy);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    EXPECT_EQ(accessible->role(), QAccessible::ProgressBar);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Loading"));
    // There is no value interface at all, so a reader is not told a progress of 0 where none is
    // known.
    EXPECT_EQ(accessible->valueInterface(), nullptr);
    EXPECT_TRUE(accessible->state().invisible);
    busy.SetIsRunning(true);
    // The interface fetched before the start is asked again: it reports the present state, not the
    // one at the time of the query.
    EXPECT_TRUE(accessible->state().busy);
    EXPECT_FALSE(accessible->state().invisible);
    const auto point = dynamic_cast<ControlWidget&>(widget).PartPoint(ui::BusyIndicator::Color);
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(running.PixelOf(widget, *point), ColorOf(busy, ui::BusyIndicator::Color));
  }
}

TEST(MotionPreferenceTest, TheDesktopsSettingsSayWhetherMotionIsReduced) {
  const QString portal = QStringLiteral("org.freedesktop.appearance");
  const QString gnome = QStringLiteral("org.gnome.desktop.interface");
  // The two settings run opposite ways: reduced-motion 1 and enable-animations false both mean
  // reduced. A value wrapped in a QDBusVariant counts like a bare one. The text "no" must give no
  // answer, though QVariant's own toBool would turn it into true. color-scheme shares the portal's
  // group and the value 1, so the key has to be checked too.
  const struct {
    QString group, key;
    QVariant value;
    std::optional<bool> reduced;
  } cases[] = {
      {portal, QStringLiteral("reduced-motion"), QVariant(1u), true},
      {portal, QStringLiteral("reduced-motion"), QVariant(0u), false},
      {portal, QStringLiteral("reduced-motion"), QVariant::fromValue(QDBusVariant(1u)), true},
      {gnome, QStringLiteral("enable-animations"), QVariant(false), true},
      {gnome, QStringLiteral("enable-animations"), QVariant(true), false},
      {gnome, QStringLiteral("enable-animations"), QVariant(QStringLiteral("no")), std::nullopt},
      {portal, QStringLiteral("color-scheme"), QVariant(1u), std::nullopt},
  };
  for (const auto& c : cases) {
    // An empty optional equals neither true nor false, so a setting that says nothing is told
    // apart from one that says motion is not reduced.
    EXPECT_EQ(MotionPreference::ReducedFromSetting(c.group, c.key, c.value), c.reduced)
        << c.group.toStdString() << " " << c.key.toStdString();
  }
}

}  // namespace
}  // namespace qh::host
