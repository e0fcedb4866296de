// The toggles on the desktop: the mouse and the keyboard operate them, assistive technology
// reads their role, name and state, and what they draw is the theme's colour for their state.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QEnterEvent>
#include <QTest>
#include <vector>

#include "framework/elements/Accessibility.h"
#include "framework/elements/CheckBox.h"
#include "framework/elements/RadioButton.h"
#include "framework/elements/Switch.h"
#include "framework/elements/VerticalStack.h"
#include "platform/qt/views/ControlWidget.h"
#include "platform/qt/views/Conversions.h"
#include "tests/platform/RunningApp.h"

namespace qh::host {
namespace {

using testing::RunningApp;

// Adds `element` to the welcome page's column and returns its widget, shown.
template <class T>
QWidget& Show(RunningApp& running, const std::shared_ptr<T>& element) {
  // The heading's parent is the page's column. The static cast is unchecked, so it holds only
  // while the heading sits directly in a VerticalStack.
  static_cast<ui::VerticalStack&>(*running.Heading().Parent()).Add(element);
  // WidgetOf throws when the host has made no widget for the element, so the element has to be in
  // the page before this line.
  QWidget& widget = running.WidgetOf(*element);
  // Qt gives the keyboard's focus only to a widget of the active window, and the tests that call
  // setFocus or hasFocus rely on that. Settle then runs the pending events, so that activation and
  // layout are handled before a caller clicks or reads a pixel.
  widget.window()->activateWindow();
  RunningApp::Settle();
  return widget;
}

// Qt's accessibility cache owns the interface, so callers keep a reference and never delete it.
// The reference is good only as long as the widget lives.
QAccessibleInterface& Accessible(QWidget& widget) {
  return *QAccessible::queryAccessibleInterface(&widget);
}

// The colour drawn where the widget says `property` is, against the element's colour now.
void ExpectDrawn(RunningApp& running, QWidget& widget, const ui::BindableObject& element,
                 const ui::BindableProperty& property) {
  // The cast to a reference throws std::bad_cast for a widget that is not a ControlWidget.
  // PartPoint gives an empty optional for a part that is not drawn at the moment.
  const auto point = dynamic_cast<ControlWidget&>(widget).PartPoint(property);
  // A fatal assertion leaves only this helper: the calling test goes on with its next line.
  ASSERT_TRUE(point.has_value()) << property.Name();
  // PixelOf grabs the window afresh and ColorOf is asked again on each call, so the same line
  // works before and after a change of state. Comparing name() compares the "#rrggbb" text and
  // leaves alpha out.
  EXPECT_EQ(running.PixelOf(widget, *point).name(), ColorOf(element, property).name())
      << property.Name();
}

// Sends the event straight to the widget, so the test does not depend on where the real pointer
// is. sendEvent delivers before it returns and does not take ownership, which is why the events
// can live on the stack.
void Hover(QWidget& widget, bool over) {
  if (over) {
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), widget.mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(&widget, &enter);
  } else {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &leave);
  }
}

TEST(SwitchOnTheDesktop, ClickAndSpaceFlipItOnceEachAndItDrawsTheThemesColours) {
  for (const AppearanceChoice appearance : {AppearanceChoice::Light, AppearanceChoice::Dark}) {
    RunningApp running(appearance);
    auto sw = std::make_shared<ui::Switch>();
    sw->SetElementId("wifi");
    QWidget& widget = Show(running, sw);
    EXPECT_EQ(widget.objectName(), QStringLiteral("wifi"));
    std::vector<bool> heard;
    // The handler holds `heard` by reference; declared after it, the subscription is destroyed
    // first.
    auto subscription = sw->Toggled.Subscribe(
        [&](ui::Object&, const ui::ToggledEventArgs& e) { heard.push_back(e.value); });

    ExpectDrawn(running, widget, *sw, ui::Switch::ThumbColor);
    // An off switch reports no point for its "on" colour. After the click below, the same property
    // has a point and its colour can be checked.
    EXPECT_FALSE(dynamic_cast<ControlWidget&>(widget).PartPoint(ui::Switch::OnColor));

    QTest::mouseClick(&widget, Qt::LeftButton);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(sw->CurrentState(), ui::states::kOn);
    ExpectDrawn(running, widget, *sw, ui::Switch::OnColor);
    ExpectDrawn(running, widget, *sw, ui::Switch::ThumbColor);

    widget.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&widget, Qt::Key_Space);
    QTest::keyClick(&widget, Qt::Key_Return);  // a switch is not a button: Return does nothing
    // The click adds true, Space adds false and Return adds nothing. A key that flipped the switch
    // twice would leave extra entries here, even if the final state came out the same.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(sw->GetIsToggled());
  }
}

TEST(SwitchOnTheDesktop, TheReaderReadsACheckBoxNamedByItsDescriptionCheckedWhenOn) {
  RunningApp running(AppearanceChoice::Light);
  auto sw = std::make_shared<ui::Switch>();
  sw->SetValue(ui::Accessibility::Description, "Wi-Fi");
  QWidget& widget = Show(running, sw);
  // The one interface serves the whole test: its state is asked for again after each change, not
  // remembered from here.
  QAccessibleInterface& accessible = Accessible(widget);
  EXPECT_EQ(accessible.role(), QAccessible::CheckBox);
  EXPECT_EQ(accessible.text(QAccessible::Name), QStringLiteral("Wi-Fi"));
  EXPECT_TRUE(accessible.state().checkable);
  EXPECT_FALSE(accessible.state().checked);
  EXPECT_TRUE(accessible.state().focusable);

  // The reader's own action flips it as a click does.
  accessible.actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(sw->GetIsToggled());
  EXPECT_TRUE(accessible.state().checked);

  sw->SetValue(ui::VisualElement::IsEnabled, false);
  EXPECT_TRUE(accessible.state().disabled);
  accessible.actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  QTest::mouseClick(&widget, Qt::LeftButton);
  EXPECT_TRUE(sw->GetIsToggled());  // a disabled switch stays as it is
}

// The theme's disabled switch has its thumb and track in one colour: on, the thumb is ringed
// so that "on" still shows, and both colours are still the theme's.
TEST(SwitchOnTheDesktop, ADisabledSwitchThatIsOnStillShowsItsThumb) {
  RunningApp running(AppearanceChoice::Light);
  auto sw = std::make_shared<ui::Switch>();
  // Both settings come before Show, so the widget is made for a switch that is already on and
  // disabled.
  sw->SetIsToggled(true);
  sw->SetValue(ui::VisualElement::IsEnabled, false);
  QWidget& widget = Show(running, sw);
  // The premise of the test: with different colours for thumb and track, the check of the rim
  // below would prove nothing about the ring.
  ASSERT_EQ(ColorOf(*sw, ui::Switch::OnColor), ColorOf(*sw, ui::Switch::ThumbColor));
  ExpectDrawn(running, widget, *sw, ui::Switch::OnColor);
  ExpectDrawn(running, widget, *sw, ui::Switch::ThumbColor);
  const QPoint thumb = *dynamic_cast<ControlWidget&>(widget).PartPoint(ui::Switch::ThumbColor);
  const QColor rim = running.PixelOf(widget, thumb - QPoint(8, 0));  // the thumb's edge
  EXPECT_NE(rim.name(), ColorOf(*sw, ui::Switch::OnColor).name());
}

TEST(SwitchOnTheDesktop, ThePointerReachesTheElement) {
  RunningApp running(AppearanceChoice::Light);
  auto sw = std::make_shared<ui::Switch>();
  QWidget& widget = Show(running, sw);
  Hover(widget, true);
  EXPECT_TRUE(sw->IsPointerOver());
  Hover(widget, false);
  EXPECT_FALSE(sw->IsPointerOver());
}

TEST(CheckBoxOnTheDesktop, ClickAndSpaceCheckItTheReaderHearsAndTheThemesColourIsDrawn) {
  for (const AppearanceChoice appearance : {AppearanceChoice::Light, AppearanceChoice::Dark}) {
    RunningApp running(appearance);
    auto box = std::make_shared<ui::CheckBox>();
    box->SetValue(ui::Accessibility::Description, "Remember me");
    QWidget& widget = Show(running, box);
    EXPECT_GE(widget.minimumWidth(), 44);  // the theme's touch target
    std::vector<bool> heard;
    auto subscription = box->CheckedChanged.Subscribe(
        [&](ui::Object&, const ui::CheckedChangedEventArgs& e) { heard.push_back(e.value); });
    QAccessibleInterface& accessible = Accessible(widget);
    EXPECT_EQ(accessible.role(), QAccessible::CheckBox);
    EXPECT_EQ(accessible.text(QAccessible::Name), QStringLiteral("Remember me"));
    ExpectDrawn(running, widget, *box, ui::CheckBox::Color);

    QTest::mouseClick(&widget, Qt::LeftButton);
    EXPECT_TRUE(accessible.state().checked);
    ExpectDrawn(running, widget, *box, ui::CheckBox::Color);
    widget.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&widget, Qt::Key_Space);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    box->SetValue(ui::VisualElement::IsEnabled, false);
    QTest::mouseClick(&widget, Qt::LeftButton);
    // Space had left the box unchecked, so a click that got through would have made this true.
    EXPECT_FALSE(box->GetIsChecked());
    EXPECT_TRUE(accessible.state().disabled);
    ExpectDrawn(running, widget, *box, ui::CheckBox::Color);  // the disabled state's colour
  }
}

// The keyboard's focus shows a ring on each toggle; a click's focus does not.
TEST(TogglesOnTheDesktop, TheKeyboardsFocusShowsARingAndAClicksDoesNot) {
  RunningApp running(AppearanceChoice::Light);
  auto radio = std::make_shared<ui::RadioButton>();
  radio->SetContent("Small");
  const std::shared_ptr<ui::View> toggles[] = {std::make_shared<ui::Switch>(),
                                               std::make_shared<ui::CheckBox>(), radio};
  for (const auto& toggle : toggles) {
    QWidget& widget = Show(running, toggle);
    // The picture at rest is of this widget alone, so the toggles added earlier to the same page
    // cannot affect the comparison.
    const QImage rest = widget.grab().toImage();
    widget.setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(widget.grab().toImage(), rest) << toggle->Type().name;
    // setFocus does nothing on a widget that already has the focus. Without this, the change of
    // reason from mouse to Tab would never reach the widget.
    widget.clearFocus();
    widget.setFocus(Qt::TabFocusReason);
    EXPECT_NE(widget.grab().toImage(), rest) << toggle->Type().name;
    widget.clearFocus();
  }
}

// Three radio buttons of one group in the page's column, the middle one disabled.
struct RadioGroup {
  // One index serves both arrays: widgets[i] shows radios[i]. The widgets are not owned here, so a
  // group is declared after its RunningApp and goes first.
  std::shared_ptr<ui::RadioButton> radios[3];
  QWidget* widgets[3];
  // All three buttons write to one list, which also records the order of changes between buttons.
  std::vector<std::string> heard;
  std::vector<ui::Subscription> subscriptions;

  explicit RadioGroup(RunningApp& running) {
    const char* names[] = {"Small", "Medium", "Large"};
    for (int i = 0; i < 3; ++i) {
      radios[i] = std::make_shared<ui::RadioButton>();
      radios[i]->SetContent(names[i]);
      radios[i]->SetValue(ui::RadioButton::GroupName, std::string("size"));
      widgets[i] = &Show(running, radios[i]);
      subscriptions.push_back(radios[i]->CheckedChanged.Subscribe(
          [this, name = std::string(names[i])](ui::Object&, const ui::CheckedChangedEventArgs& e) {
            heard.push_back(name + (e.value ? ":on" : ":off"));
          }));
    }
    // Disabled only after its widget exists, so the change has to reach a widget already on the
    // page.
    radios[1]->SetValue(ui::VisualElement::IsEnabled, false);
  }
};

TEST(RadioButtonOnTheDesktop, ArrowsMoveAndCheckWithinTheGroupSkippingADisabledOne) {
  RunningApp running(AppearanceChoice::Light);
  RadioGroup group(running);
  QTest::mouseClick(group.widgets[0], Qt::LeftButton);
  EXPECT_TRUE(group.radios[0]->GetIsChecked());
  group.widgets[0]->setFocus(Qt::TabFocusReason);
  // From index 0, Down passes the disabled index 1 and lands on 2, moving the check and the focus
  // together.
  QTest::keyClick(group.widgets[0], Qt::Key_Down);
  EXPECT_TRUE(group.radios[2]->GetIsChecked());
  EXPECT_TRUE(group.widgets[2]->hasFocus());
  QTest::keyClick(group.widgets[2], Qt::Key_Right);  // round to the first
  EXPECT_TRUE(group.widgets[0]->hasFocus());
  QTest::keyClick(group.widgets[0], Qt::Key_Space);     // already checked: nothing
  QTest::mouseClick(group.widgets[1], Qt::LeftButton);  // disabled: nothing
  // Each move reports the old button's "off" before the new one's "on": the click gives one entry,
  // Down two and Right two, five in all.
  EXPECT_EQ(group.heard, (std::vector<std::string>{"Small:on", "Small:off", "Large:on", "Large:off",
                                                   "Small:on"}));
  ExpectDrawn(running, *group.widgets[0], *group.radios[0], ui::RadioButton::TextColor);
  ExpectDrawn(running, *group.widgets[2], *group.radios[2], ui::RadioButton::TextColor);
}

TEST(RadioButtonOnTheDesktop, TheReaderReadsARadioButtonNamedByItsTextCheckedWhenChosen) {
  RunningApp running(AppearanceChoice::Dark);
  RadioGroup group(running);
  QAccessibleInterface& accessible = Accessible(*group.widgets[2]);
  EXPECT_EQ(accessible.role(), QAccessible::RadioButton);
  EXPECT_EQ(accessible.text(QAccessible::Name), QStringLiteral("Large"));
  EXPECT_TRUE(accessible.state().checkable);
  EXPECT_TRUE(Accessible(*group.widgets[1]).state().disabled);
  accessible.actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(accessible.state().checked);
  // Changing the text after the widget was made shows that the name follows the element's current
  // content.
  group.radios[2]->SetContent("Extra large");
  EXPECT_EQ(accessible.text(QAccessible::Name), QStringLiteral("Extra large"));
}

}  // namespace
}  // namespace qh::host
