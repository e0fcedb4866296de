/*
 * Checks how an element settles on one value for a property from the layers that may each hold
 * one: local values, visual states, explicit and implicit styles. GetValue gives the effective
 * value, with a light/dark pair already resolved, while GetStoredValue gives what was set. Bare
 * elements are enough for layering, refusal and parent checks; where application resources or
 * appearance matter, a page is first handed to an Application. Subscriptions to PropertyChanged
 * count notices, so a test can tell a real change from a write that altered nothing visible.
 */
#include <gtest/gtest.h>

#include "framework/core/Color.h"
#include "framework/elements/Button.h"
#include "framework/elements/ContentPage.h"
#include "framework/elements/Image.h"
#include "framework/elements/Label.h"
#include "framework/elements/Switch.h"
#include "framework/elements/VerticalStack.h"
#include "framework/hosting/Application.h"
#include "framework/styling/LightDarkPair.h"
#include "framework/styling/Style.h"

namespace ui {
namespace {

// From strongest to weakest the layers are Local, VisualState, ExplicitStyle, ImplicitStyle, and
// the numbers 4 to 1 follow that rank. They are set out of rank order, so a store where the last
// write wins would answer 3 at the first check instead of 4.
TEST(Properties, StrongestLayerWinsAndClearingFallsBackLayerByLayer) {
  Label label;
  const auto& size = Label::FontSize;
  EXPECT_EQ(label.GetValue(size), Value(14.0));  // the default
  const std::pair<ValueLayer, double> layers[] = {{ValueLayer::ImplicitStyle, 1},
                                                  {ValueLayer::Local, 4},
                                                  {ValueLayer::ExplicitStyle, 2},
                                                  {ValueLayer::VisualState, 3}};
  for (const auto& [layer, v] : layers) label.SetValue(size, v, layer);
  EXPECT_EQ(label.GetValue(size), Value(4.0));
  label.ClearValue(size, ValueLayer::Local);
  EXPECT_EQ(label.GetValue(size), Value(3.0));
  label.ClearValue(size, ValueLayer::VisualState);
  EXPECT_EQ(label.GetValue(size), Value(2.0));
  label.ClearValue(size, ValueLayer::ExplicitStyle);
  EXPECT_EQ(label.GetValue(size), Value(1.0));
}

TEST(Properties, ChangesAreReportedOnlyWhenTheEffectiveValueChanges) {
  Label label;
  int notices = 0;
  // The token has to stay in scope: a Subscription that is destroyed takes its handler off the
  // event, and nothing would be counted.
  auto subscription =
      label.PropertyChanged.Subscribe([&](Object&, const PropertyChangedArgs&) { ++notices; });
  label.SetValue(Label::FontSize, 20.0);
  label.SetValue(Label::FontSize, 20.0);                             // same value
  label.SetValue(Label::FontSize, 30.0, ValueLayer::ExplicitStyle);  // hidden by the local one
  EXPECT_EQ(notices, 1);
  // With no layer named, the local value is the one cleared. The effective value goes from 20 to
  // 30, which makes the second notice.
  label.ClearValue(Label::FontSize);  // the style's 30 shows now
  EXPECT_EQ(notices, 2);
}

// A Value keeps the exact kind it was built with, and an untyped SetValue converts nothing, not
// even between numbers. The typed overload is the one that accepts an int literal for a double.
TEST(Properties, ValuesOfTheWrongKindAreRefused) {
  Button button;
  struct Case {
    const BindableProperty& property;
    Value value;
  } cases[] = {
      {Button::CornerRadius, Value(8.0)},           // a double where an int32 goes
      {Button::FontSize, Value(std::int32_t{14})},  // an int32 where a double goes
      {Button::TextColor, Value(std::string("red"))},
      {Label::TextAlignment, Value(FitMode::Cover)},  // a value of another enumeration
      {VisualElement::VisualStates, Value(std::make_shared<Style>(Button::kType))},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(button.SetValue(c.property, c.value), PropertyError) << c.property.FullName();
  }
  // A pair may stand in for a colour, but its members must suit the property. The pair itself
  // accepts the string; the refusal comes when it is assigned to TextColor.
  auto pair = std::make_shared<LightDarkPair>();
  pair->SetLight(Value(std::string("not a colour")));
  EXPECT_THROW(button.SetValue(Button::TextColor, pair), PropertyError);
}

// Two applications in one process, one light and one dark: each tree resolves its pairs
// against its own application, and a switch reaches only the tree it was made on.
TEST(Properties, EachApplicationResolvesPairsInItsOwnAppearance) {
  auto light = Color::FromRgb(0x111111), dark = Color::FromRgb(0xEEEEEE);
  auto pair = std::make_shared<LightDarkPair>();
  pair->SetLight(light);
  pair->SetDark(dark);
  // Members are initialised in the order declared, so label must stay above counting, which
  // subscribes to it. The handler captures this, so a Tree must not be copied or moved once made.
  struct Tree {
    Application app;
    std::shared_ptr<Label> label = std::make_shared<Label>();
    int notices = 0;
    Subscription counting = label->PropertyChanged.Subscribe(
        [this](Object&, const PropertyChangedArgs&) { ++notices; });
    explicit Tree(const std::shared_ptr<LightDarkPair>& pair) {
      auto page = std::make_shared<ContentPage>();
      page->SetContent(label);
      app.SetMainPage(page);
      label->SetValue(Label::TextColor, pair);
      // Setting up the tree may raise notices of its own; starting again from zero leaves only
      // those caused by a later switch of appearance.
      notices = 0;
    }
  };
  Tree first(pair), second(pair);
  second.app.SetAppearance(Appearance::Dark);
  // Colours are compared by object identity: the pair hands out the very object it was given.
  EXPECT_EQ(first.label->GetValue(Label::TextColor).RawObject(), light.get());
  EXPECT_EQ(second.label->GetValue(Label::TextColor).RawObject(), dark.get());
  EXPECT_EQ(first.notices, 0);
  EXPECT_EQ(second.notices, 1);
  // The pair stays stored, not the colour it resolved to, which is what lets a later switch
  // resolve it again.
  EXPECT_EQ(second.label->GetStoredValue(Label::TextColor).RawObject(), pair.get());
  // The current application is the dark one, yet the first label stayed light: resolution goes by
  // the tree's own application, not by this global.
  EXPECT_EQ(Application::Current(), &second.app);

  // Outside any tree a pair shows its light member; a member not given falls back.
  Label loose;
  loose.SetValue(Label::TextColor, pair);
  EXPECT_EQ(loose.GetValue(Label::TextColor).RawObject(), light.get());
  auto onlyLight = std::make_shared<LightDarkPair>();
  onlyLight->SetLight(light);
  EXPECT_EQ(onlyLight->ValueFor(Appearance::Dark).RawObject(), light.get());
}

TEST(Properties, TypedPropertiesConvertLiteralsAndNullClears) {
  Label label;
  label.SetValue(Label::FontSize, 20);  // an int literal, stored as the double the property takes
  EXPECT_EQ(label.GetValue(Label::FontSize), Value(20.0));
  EXPECT_EQ(label.Get(Label::FontSize), 20.0);
  label.SetValue(Label::TextAlignment, TextAlignment::End);
  EXPECT_EQ(label.Get(Label::TextAlignment), TextAlignment::End);

  ContentPage page;
  auto stack = std::make_shared<VerticalStack>();
  // Setting the property directly adopts the child just as SetContent does.
  page.SetValue(ContentPage::Content, stack);
  EXPECT_EQ(stack->Parent(), &page);
  page.SetValue(ContentPage::Content, nullptr);
  EXPECT_EQ(page.GetContent(), nullptr);
  EXPECT_EQ(stack->Parent(), nullptr);  // released with the value
  // An empty Value clears the local layer too, instead of storing a null there.
  page.SetValue(ContentPage::Content, Value(nullptr));
  EXPECT_FALSE(page.IsSet(ContentPage::Content, ValueLayer::Local));
  EXPECT_TRUE(Value(static_cast<const char*>(nullptr)).IsEmpty());

  // Every kind names its own storage.
  EXPECT_EQ(Value(true).Kind(), ValueKind::Bool);
  EXPECT_EQ(Value(1.0f).Kind(), ValueKind::Single);
  EXPECT_EQ(Value(Point{}).Kind(), ValueKind::Point);
  EXPECT_EQ(Value(stack).Kind(), ValueKind::Object);
}

// Taking a scope leaves it on the element, and a created one is stored there, so later lookups
// find the same scope.
TEST(Elements, NameScopeIsTakenWhenPresentAndCreatedOtherwise) {
  Label plain, scoped;
  auto existing = std::make_shared<NameScope>();
  scoped.SetNameScope(existing);
  EXPECT_EQ(scoped.TakeOrCreateNameScope(), existing);
  EXPECT_EQ(scoped.GetNameScope(), existing);
  auto created = plain.TakeOrCreateNameScope();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(plain.GetNameScope(), created);
}

TEST(Elements, AChildHasOneParent) {
  VerticalStack a, b;
  auto label = std::make_shared<Label>();
  a.Add(label);
  EXPECT_THROW(b.Add(label), PropertyError);
  EXPECT_EQ(label->Parent(), &a);
}

TEST(Styles, ImplicitStylesMatchByTypeAndByBaseTypeOnlyWhenAllowed) {
  Application app;
  auto resources = std::make_shared<ResourceDictionary>();
  auto viewStyle = std::make_shared<Style>(View::kType);
  auto setter = std::make_shared<Setter>();
  // The property goes in before the value, since a setter checks its value against the property it
  // holds.
  setter->SetProperty(VisualElement::Opacity);
  setter->SetValue(0.25);
  viewStyle->Setters().Add(setter);
  AddImplicitStyle(*resources, viewStyle);
  app.SetResources(resources);
  auto page = std::make_shared<ContentPage>();
  auto stack = std::make_shared<VerticalStack>();
  page->SetContent(stack);
  app.SetMainPage(page);
  EXPECT_EQ(stack->GetValue(VisualElement::Opacity), Value(1.0));  // a View style, not derived

  // The label is added after the flag changes, so it is matched under the new setting. Label
  // derives from View, hence 0.25.
  viewStyle->SetAppliesToDerivedTypes(true);
  auto later = std::make_shared<Label>();
  stack->Add(later);
  EXPECT_EQ(later->GetValue(VisualElement::Opacity), Value(0.25));
  EXPECT_THROW(later->SetStyle(std::make_shared<Style>(Button::kType)), PropertyError);
}

TEST(VisualStates, SwitchMovesBetweenOnOffAndDisabled) {
  Application app;
  auto page = std::make_shared<ContentPage>();
  auto sw = std::make_shared<Switch>();
  auto list = std::make_shared<VisualStateGroupList>();
  auto group = std::make_shared<VisualStateGroup>();
  group->SetName(states::kCommonGroup);
  for (auto name : {states::kNormal, states::kDisabled, states::kOn, states::kOff}) {
    auto state = std::make_shared<VisualState>();
    state->SetName(name);
    auto s = std::make_shared<Setter>();
    s->SetProperty(VisualElement::Opacity);
    // On differs from the other three in opacity, so the move from on to disabled shows in the
    // value as 1.0 to 0.5.
    s->SetValue(name == states::kOn ? 1.0 : 0.5);
    state->Setters().Add(s);
    group->States().Add(state);
  }
  list->Add(group);
  sw->SetValue(VisualElement::VisualStates, list);
  page->SetContent(sw);
  app.SetMainPage(page);
  // A switch starts untoggled and takes the off state, although the group also offers a normal
  // one.
  EXPECT_EQ(sw->CurrentState(), states::kOff);
  sw->SetValue(Switch::IsToggled, true);
  EXPECT_EQ(sw->CurrentState(), states::kOn);
  EXPECT_EQ(sw->GetValue(VisualElement::Opacity), Value(1.0));
  // Disabled outranks on: IsToggled is still true here.
  sw->SetValue(VisualElement::IsEnabled, false);
  EXPECT_EQ(sw->CurrentState(), states::kDisabled);
  EXPECT_EQ(sw->GetValue(VisualElement::Opacity), Value(0.5));
  sw->ClearValue(VisualElement::VisualStates);
  EXPECT_EQ(sw->CurrentState(), "");
  EXPECT_EQ(sw->GetValue(VisualElement::Opacity), Value(1.0));  // the state's value withdrawn
}

}  // namespace
}  // namespace ui
