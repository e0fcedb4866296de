// The two-position controls: each change of position raises its event once, with the new
// value, whether code or the reader made it; a disabled control ignores the reader; the state
// its style declares for the position is entered.
#include <gtest/gtest.h>

#include <vector>

#include "framework/elements/CheckBox.h"
#include "framework/elements/ContentPage.h"
#include "framework/elements/RadioButton.h"
#include "framework/elements/Switch.h"
#include "framework/elements/VerticalStack.h"
#include "framework/hosting/Application.h"

namespace ui {
namespace {

// A style's common states with one opacity each, so that the state entered shows.
std::shared_ptr<VisualStateGroupList> StatesNamed(std::initializer_list<std::string_view> names) {
  auto group = std::make_shared<VisualStateGroup>();
  group->SetName(states::kCommonGroup);
  double opacity = 0.1;
  for (std::string_view name : names) {
    auto state = std::make_shared<VisualState>();
    state->SetName(name);
    auto setter = std::make_shared<Setter>();
    setter->SetProperty(VisualElement::Opacity);
    setter->SetValue(opacity);
    opacity += 0.1;
    state->Setters().Add(setter);
    group->States().Add(state);
  }
  auto list = std::make_shared<VisualStateGroupList>();
  list->Add(group);
  return list;
}

TEST(Switch, EachChangeRaisesToggledOnceWithTheNewPosition) {
  Switch sw;
  std::vector<bool> heard;
  auto subscription =
      sw.Toggled.Subscribe([&](Object&, const ToggledEventArgs& e) { heard.push_back(e.value); });
  sw.SetIsToggled(false);  // the same value: no change
  sw.SetIsToggled(true);
  sw.SetIsToggled(true);
  EXPECT_TRUE(sw.Toggle());                                         // the reader
  sw.SetValue(Switch::IsToggled, true, ValueLayer::ExplicitStyle);  // outranked: no change
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));

  sw.SetValue(VisualElement::IsEnabled, false);
  EXPECT_FALSE(sw.Toggle());
  EXPECT_FALSE(sw.GetIsToggled());
  sw.SetIsToggled(true);  // code still may
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
}

// Its position is drawn when the app hears of it: hosts follow the property first.
TEST(Switch, HostsHearOfTheNewPositionBeforeTheApp) {
  Switch sw;
  std::vector<std::string> order;
  auto host = sw.PropertyChanged.Subscribe([&](Object&, const PropertyChangedArgs& e) {
    if (&e.property == &Switch::IsToggled) order.push_back("host");
  });
  auto app =
      sw.Toggled.Subscribe([&](Object&, const ToggledEventArgs&) { order.push_back("app"); });
  sw.Toggle();
  EXPECT_EQ(order, (std::vector<std::string>{"host", "app"}));
}

// On and Off where the style declares them; otherwise what any element shows (PointerOver).
TEST(Switch, EntersTheDeclaredStateOfItsPositionElseTheCommonOne) {
  Application app;
  auto page = std::make_shared<ContentPage>();
  auto declared = std::make_shared<Switch>();
  auto plain = std::make_shared<Switch>();
  declared->SetValue(VisualElement::VisualStates,
                     StatesNamed({states::kNormal, states::kDisabled, states::kPointerOver,
                                  states::kOn, states::kOff}));
  plain->SetValue(VisualElement::VisualStates,
                  StatesNamed({states::kNormal, states::kDisabled, states::kPointerOver}));
  auto stack = std::make_shared<VerticalStack>();
  stack->Add(declared);
  stack->Add(plain);
  page->SetContent(stack);
  app.SetMainPage(page);

  struct Case {
    bool on, over, enabled;
    std::string_view declaredState, plainState;
  };
  const Case cases[] = {
      {false, false, true, states::kOff, states::kNormal},
      {true, false, true, states::kOn, states::kNormal},
      {true, true, true, states::kOn, states::kPointerOver},
      {false, true, true, states::kOff, states::kPointerOver},
      {true, true, false, states::kDisabled, states::kDisabled},
  };
  for (const Case& c : cases) {
    for (Switch* sw : {declared.get(), plain.get()}) {
      sw->SetIsToggled(c.on);
      sw->SetPointerOver(c.over);
      sw->SetValue(VisualElement::IsEnabled, c.enabled);
    }
    EXPECT_EQ(declared->CurrentState(), c.declaredState) << c.on << c.over << c.enabled;
    EXPECT_EQ(plain->CurrentState(), c.plainState) << c.on << c.over << c.enabled;
  }
}

// A thumb the colour of its track would hide whether the switch is on: it gets an outline
// then, and only then.
TEST(Switch, AThumbThatLooksLikeItsTrackIsOutlinedOnlyWhileOn) {
  Switch sw;
  sw.SetValue(Switch::OnColor, Color::FromRgb(0x8a8a8a));
  sw.SetValue(Switch::ThumbColor, Color::FromRgb(0x8c8c8c));
  EXPECT_EQ(sw.ThumbOutline(), nullptr);  // off: the thumb sits on no fill
  sw.SetIsToggled(true);
  const ColorPtr outline = sw.ThumbOutline();
  ASSERT_NE(outline, nullptr);
  EXPECT_FALSE(LooksLike(*outline, *sw.Get(Switch::ThumbColor)));
  sw.SetValue(Switch::ThumbColor, Color::FromRgb(0xffffff));
  EXPECT_EQ(sw.ThumbOutline(), nullptr);
}

TEST(CheckBox, EachChangeRaisesCheckedChangedOnceAndADisabledBoxIgnoresTheReader) {
  CheckBox box;
  std::vector<bool> heard;
  auto subscription = box.CheckedChanged.Subscribe(
      [&](Object&, const CheckedChangedEventArgs& e) { heard.push_back(e.value); });
  box.SetIsChecked(false);
  EXPECT_TRUE(box.Toggle());
  box.SetIsChecked(true);
  box.SetIsChecked(false);
  box.SetValue(VisualElement::IsEnabled, false);
  EXPECT_FALSE(box.Toggle());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// Checked where the style declares it; the theme's check box declares only Normal and
// Disabled, and shows hovering then as any element does.
TEST(CheckBox, EntersCheckedWhereItsStyleDeclaresIt) {
  Application app;
  auto page = std::make_shared<ContentPage>();
  auto box = std::make_shared<CheckBox>();
  box->SetValue(VisualElement::VisualStates, StatesNamed({states::kNormal, states::kDisabled,
                                                          states::kPointerOver, states::kChecked}));
  page->SetContent(box);
  app.SetMainPage(page);
  box->SetPointerOver(true);
  EXPECT_EQ(box->CurrentState(), states::kPointerOver);
  box->SetIsChecked(true);
  EXPECT_EQ(box->CurrentState(), states::kChecked);
  box->SetValue(VisualElement::IsEnabled, false);
  EXPECT_EQ(box->CurrentState(), states::kDisabled);
  box->SetValue(VisualElement::VisualStates,
                StatesNamed({states::kNormal, states::kDisabled, states::kPointerOver}));
  box->SetValue(VisualElement::IsEnabled, true);
  EXPECT_EQ(box->CurrentState(), states::kPointerOver);
}

// Records each radio button's CheckedChanged, in order, as "name:value".
struct Heard {
  std::vector<std::string> events;
  std::vector<Subscription> subscriptions;
  void Follow(RadioButton& radio, std::string name) {
    subscriptions.push_back(
        radio.CheckedChanged.Subscribe([this, name](Object&, const CheckedChangedEventArgs& e) {
          events.push_back(name + (e.value ? ":on" : ":off"));
        }));
  }
};

std::shared_ptr<RadioButton> Radio(std::string_view group) {
  auto radio = std::make_shared<RadioButton>();
  radio->SetValue(RadioButton::GroupName, std::string(group));
  return radio;
}

TEST(RadioButton, CheckingOneUnchecksTheOtherAndEachHearsItOnce) {
  auto stack = std::make_shared<VerticalStack>();
  auto a = Radio(""), b = Radio(""), c = Radio("");
  for (const auto& r : {a, b, c}) stack->Add(r);
  Heard heard;
  heard.Follow(*a, "a");
  heard.Follow(*b, "b");
  heard.Follow(*c, "c");
  a->SetIsChecked(true);
  EXPECT_TRUE(b->Choose());
  EXPECT_FALSE(b->Choose());  // already checked
  c->SetValue(VisualElement::IsEnabled, false);
  EXPECT_FALSE(c->Choose());
  // The one unchecked is heard before the one checked: each handler finds one checked.
  EXPECT_EQ(heard.events, (std::vector<std::string>{"a:on", "a:off", "b:on"}));
  EXPECT_FALSE(a->GetIsChecked());
}

// Named groups reach across columns within a page, never into another page; unnamed ones are
// siblings.
TEST(RadioButton, AGroupIsItsNameOnItsPageOrElseItsSiblings) {
  Application app;
  auto page = std::make_shared<ContentPage>();
  auto column = std::make_shared<VerticalStack>();
  auto left = std::make_shared<VerticalStack>();
  auto right = std::make_shared<VerticalStack>();
  auto nameA = Radio("size"), nameB = Radio("size"), other = Radio("colour");
  auto loneA = Radio(""), loneB = Radio("");
  left->Add(nameA);
  left->Add(loneA);
  right->Add(nameB);
  right->Add(other);
  right->Add(loneB);
  column->Add(left);
  column->Add(right);
  page->SetContent(column);
  app.SetMainPage(page);
  EXPECT_EQ(nameA->Group(), (std::vector<RadioButton*>{nameA.get(), nameB.get()}));
  EXPECT_EQ(loneA->Group(), std::vector<RadioButton*>{loneA.get()});
  EXPECT_EQ(nameA->GroupScope(), page.get());
  EXPECT_EQ(loneB->GroupScope(), right.get());

  for (const auto& r : {nameA, other, loneA, loneB}) r->SetIsChecked(true);
  nameB->SetIsChecked(true);
  EXPECT_FALSE(nameA->GetIsChecked());
  EXPECT_TRUE(other->GetIsChecked() && loneA->GetIsChecked() && loneB->GetIsChecked());

  // Another page's group of the same name is its own.
  auto elsewhere = std::make_shared<ContentPage>();
  auto stranger = Radio("size");
  elsewhere->SetContent(stranger);
  stranger->SetIsChecked(true);
  EXPECT_TRUE(nameB->GetIsChecked());

  // Renamed into a group while checked, it is that group's checked one.
  loneB->SetValue(RadioButton::GroupName, std::string("size"));
  EXPECT_FALSE(nameB->GetIsChecked());
  EXPECT_TRUE(loneB->GetIsChecked());
}

// A group never shows two checked: one that joins checked is the group's checked one, and of
// two checked in a tree attached at once, the later one in the tree.
TEST(RadioButton, TwoCheckedInOneGroupAreClampedToTheLastToJoin) {
  Application app;
  auto page = std::make_shared<ContentPage>();
  auto stack = std::make_shared<VerticalStack>();
  auto first = Radio("g"), second = Radio("g");
  first->SetIsChecked(true);
  second->SetIsChecked(true);
  stack->Add(first);
  stack->Add(second);  // a tree no host shows yet
  page->SetContent(stack);
  app.SetMainPage(page);
  EXPECT_FALSE(first->GetIsChecked());
  EXPECT_TRUE(second->GetIsChecked());

  auto newcomer = Radio("g");
  newcomer->SetIsChecked(true);
  stack->Add(newcomer);
  EXPECT_TRUE(newcomer->GetIsChecked());
  EXPECT_FALSE(first->GetIsChecked());
}

TEST(RadioButton, TheNeighbourSkipsDisabledOnesAndGoesRound) {
  auto stack = std::make_shared<VerticalStack>();
  auto a = Radio(""), b = Radio(""), c = Radio("");
  for (const auto& r : {a, b, c}) stack->Add(r);
  b->SetValue(VisualElement::IsEnabled, false);
  EXPECT_EQ(a->Neighbour(1), c.get());
  EXPECT_EQ(c->Neighbour(1), a.get());
  EXPECT_EQ(a->Neighbour(-1), c.get());
  c->SetValue(VisualElement::IsEnabled, false);
  EXPECT_EQ(a->Neighbour(1), nullptr);
  RadioButton alone;
  EXPECT_EQ(alone.Neighbour(1), nullptr);
  EXPECT_EQ(alone.Group(), std::vector<RadioButton*>{&alone});
}

TEST(RadioButton, EntersCheckedWhereItsStyleDeclaresIt) {
  Application app;
  auto page = std::make_shared<ContentPage>();
  auto radio = Radio("");
  radio->SetValue(VisualElement::VisualStates,
                  StatesNamed({states::kNormal, states::kDisabled, states::kChecked}));
  page->SetContent(radio);
  app.SetMainPage(page);
  EXPECT_EQ(radio->CurrentState(), states::kNormal);
  radio->SetIsChecked(true);
  EXPECT_EQ(radio->CurrentState(), states::kChecked);
}

}  // namespace
}  // namespace ui
