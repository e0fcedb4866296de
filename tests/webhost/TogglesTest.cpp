// The toggles on the web, under node over the recording document: the nodes and attributes
// each makes for assistive technology and for the theme's colours, and what its events do.
#include <emscripten/val.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/elements/CheckBox.h"
#include "framework/elements/RadioButton.h"
#include "framework/elements/Switch.h"
#include "framework/elements/VerticalStack.h"
#include "platform/web/views/DomHost.h"
#include "platform/web/views/HandlerTable.h"
#include "tests/webhost/NodeReading.h"

namespace qh::web {
namespace {

using emscripten::val;

using testing::Attribute;
using testing::Style;

// The switch has no native checked state: the element holds it, a click flips it there, and
// aria-checked and the track's part are redrawn from it.
TEST(SwitchOnTheWeb, IsAButtonWithTheSwitchRoleThatAClickFlipsOnce) {
  DomHost host(DomHandlerRows(), [](const std::exception&) {});
  auto sw = std::make_shared<ui::Switch>();
  sw->SetElementId("wifi");
  sw->SetValue(ui::Accessibility::Description, "Wi-Fi");
  // Keeps every value announced, so the comparisons below check how many times the switch flipped
  // as well as which way.
  std::vector<bool> heard;
  auto subscription = sw->Toggled.Subscribe(
      [&](ui::Object&, const ui::ToggledEventArgs& e) { heard.push_back(e.value); });
  // A val refers to the live node and is no copy, so the three taken here, button, track and
  // thumb, show later changes without being fetched again.
  val node = host.CreateView(*sw);
  val track = node["children"][0];
  val thumb = track["children"][0];
  EXPECT_EQ(node["tagName"].as<std::string>(), "BUTTON");
  EXPECT_EQ(Attribute(node, "type"), "button");
  EXPECT_EQ(Attribute(node, "role"), "switch");
  EXPECT_EQ(Attribute(node, "id"), "wifi");
  EXPECT_EQ(Attribute(node, "aria-label"), "Wi-Fi");
  EXPECT_EQ(Attribute(node, "aria-checked"), "false");
  EXPECT_EQ(Attribute(thumb, "data-part"), "ThumbColor");
  EXPECT_EQ(Attribute(track, "data-part"), "(none)");  // off, the track is only an outline

  // Dispatch stands in for the browser's event. The switch starts off, so one click must announce
  // a single true.
  host.Dispatch(host.IdOf(*sw), "click");
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_EQ(Attribute(node, "aria-checked"), "true");
  EXPECT_EQ(Attribute(track, "data-part"), "OnColor");

  sw->SetValue(ui::VisualElement::IsEnabled, false);
  EXPECT_EQ(Attribute(node, "disabled"), "");
  // A browser sends no click to a disabled button, but Dispatch goes past that, so here the
  // refusal must come from the code behind it. The log still holds its one entry.
  host.Dispatch(host.IdOf(*sw), "click");
  EXPECT_EQ(heard, std::vector<bool>{true});

  // Disabling stops the click but not the tracking of the pointer.
  host.Dispatch(host.IdOf(*sw), "pointerenter");
  EXPECT_TRUE(sw->IsPointerOver());
}

// A thumb the colour of its track is ringed while on, so that "on" still shows.
TEST(SwitchOnTheWeb, AThumbThatLooksLikeItsTrackIsRingedWhileOn) {
  DomHost host(DomHandlerRows(), [](const std::exception&) {});
  auto sw = std::make_shared<ui::Switch>();
  sw->SetValue(ui::Switch::OnColor, ui::Color::FromRgb(0xacacac));
  sw->SetValue(ui::Switch::ThumbColor, ui::Color::FromRgb(0xacacac));
  val node = host.CreateView(*sw);
  val thumb = node["children"][0]["children"][0];
  // "none" is a style the host wrote; had it written nothing, Style would answer "(none)".
  EXPECT_EQ(Style(thumb, "box-shadow"), "none");
  sw->SetIsToggled(true);
  EXPECT_NE(Style(thumb, "box-shadow"), "none");
  // Confirms the premise: track and thumb really are drawn in one colour, so the ring is what
  // tells them apart.
  EXPECT_EQ(Style(node["children"][0], "background-color"), Style(thumb, "background-color"));
}

// Unlike the switch, the native input changes itself first and the event comes after, so the host
// reads the node's checked state into the element, and writes it back when the element differs.
TEST(CheckBoxOnTheWeb, IsANativeCheckBoxTheElementFollows) {
  DomHost host(DomHandlerRows(), [](const std::exception&) {});
  auto box = std::make_shared<ui::CheckBox>();
  box->SetElementId("remember");
  box->SetValue(ui::Accessibility::Description, "Remember me");
  std::vector<bool> heard;
  auto subscription = box->CheckedChanged.Subscribe(
      [&](ui::Object&, const ui::CheckedChangedEventArgs& e) { heard.push_back(e.value); });
  val node = host.CreateView(*box);
  val input = node["children"][0];
  EXPECT_EQ(input["tagName"].as<std::string>(), "INPUT");
  EXPECT_EQ(Attribute(input, "type"), "checkbox");
  // The id and the label belong on the input, the control a reader focuses, and not on the node
  // around it.
  EXPECT_EQ(Attribute(input, "id"), "remember");
  EXPECT_EQ(Attribute(input, "aria-label"), "Remember me");
  EXPECT_EQ(Attribute(node["children"][1], "aria-hidden"), "true");  // the mark
  EXPECT_EQ(Attribute(input, "data-part"), "(none)");

  input.set("checked", true);  // the reader checks it
  host.Dispatch(host.IdOf(*box), "change");
  EXPECT_TRUE(box->GetIsChecked());
  EXPECT_EQ(Attribute(input, "data-part"), "Color");
  // The input is still checked and so is the element, so this second event brings the two no news.
  host.Dispatch(host.IdOf(*box), "change");  // no change: nothing to hear
  box->SetIsChecked(false);                  // code unchecks it: the box follows
  EXPECT_FALSE(input["checked"].as<bool>());
  // Two entries from three steps: the reader's check and the code's uncheck, with the repeated
  // event between them silent.
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));

  box->SetValue(ui::VisualElement::IsEnabled, false);
  EXPECT_TRUE(input["disabled"].as<bool>());
  input.set("checked", true);
  // By now the input already shows the refused check, so ignoring the event is not enough: the
  // element's false must be written to the node again.
  host.Dispatch(host.IdOf(*box), "change");
  EXPECT_FALSE(input["checked"].as<bool>());  // put back
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST(RadioButtonOnTheWeb, NativeRadiosOfOneGroupShareANameAndTheirLabel) {
  DomHost host(DomHandlerRows(), [](const std::exception&) {});
  auto column = std::make_shared<ui::VerticalStack>();
  auto small = std::make_shared<ui::RadioButton>();
  auto large = std::make_shared<ui::RadioButton>();
  auto apart = std::make_shared<ui::RadioButton>();
  small->SetContent("Small");
  large->SetContent("Large");
  large->SetElementId("large");
  // The other two are given no group name and share one through their common parent; this one sits
  // in the same column, so only its own group name sets it apart.
  apart->SetValue(ui::RadioButton::GroupName, std::string("other"));
  for (const auto& r : {small, large, apart}) column->Add(r);
  host.CreateView(*column);
  val smallNode = host.NodeFor(*small);
  val largeNode = host.NodeFor(*large);
  val largeInput = largeNode["children"][0];
  // The input and its text both lie inside a LABEL, so in a browser a click on the text chooses
  // the radio without a "for" attribute.
  EXPECT_EQ(smallNode["tagName"].as<std::string>(), "LABEL");
  EXPECT_EQ(Attribute(largeInput, "type"), "radio");
  EXPECT_EQ(Attribute(largeInput, "id"), "large");
  EXPECT_EQ(largeNode["children"][1]["textContent"].as<std::string>(), "Large");
  // The names are compared with each other and not spelled out: browsers need only that they match
  // within a group to make its radios exclusive.
  EXPECT_EQ(Attribute(smallNode["children"][0], "name"), Attribute(largeInput, "name"));
  EXPECT_NE(Attribute(host.NodeFor(*apart)["children"][0], "name"), Attribute(largeInput, "name"));

  small->SetIsChecked(true);
  EXPECT_EQ(Attribute(smallNode["children"][0], "data-part"), "TextColor");
  largeInput.set("checked", true);  // the reader chooses it (a click, or an arrow key)
  // Choosing large must clear small everywhere: in its element, in its input's checked state and
  // in the part that gives it the theme's colour.
  host.Dispatch(host.IdOf(*large), "change");
  EXPECT_TRUE(large->GetIsChecked());
  EXPECT_FALSE(small->GetIsChecked());
  EXPECT_FALSE(smallNode["children"][0]["checked"].as<bool>());
  EXPECT_EQ(Attribute(smallNode["children"][0], "data-part"), "(none)");

  small->SetValue(ui::VisualElement::IsEnabled, false);
  smallNode["children"][0].set("checked", true);
  // A refused choice must also leave the rest of the group alone: small's input is cleared again
  // and large stays chosen.
  host.Dispatch(host.IdOf(*small), "change");
  EXPECT_FALSE(smallNode["children"][0]["checked"].as<bool>());  // put back
  EXPECT_TRUE(large->GetIsChecked());
}

}  // namespace
}  // namespace qh::web
