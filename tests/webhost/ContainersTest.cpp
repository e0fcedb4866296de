// The containers and picture controls on the web host, under node: the nodes each makes, the
// parts that draw each colour, and what an event from the page does.
#include <emscripten/val.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/elements/Accessibility.h"
#include "framework/elements/Border.h"
#include "framework/elements/ColorBox.h"
#include "framework/elements/Frame.h"
#include "framework/elements/ImageButton.h"
#include "framework/elements/Label.h"
#include "framework/elements/PageIndicator.h"
#include "platform/web/views/DomHost.h"
#include "platform/web/views/HandlerTable.h"

namespace qh::web {
namespace {

using emscripten::val;

std::string Attribute(const val& node, const char* name) {
  const val value = node.call<val>("getAttribute", std::string(name));
  return value.isNull() ? std::string("(none)") : value.as<std::string>();
}
std::string Style(const val& node, const char* name) {
  const val value = node["styles"].call<val>("get", std::string(name));
  return value.isUndefined() ? std::string("(none)") : value.as<std::string>();
}

struct Shown {
  DomHost host{DomHandlerRows(), [](const std::exception& e) { FAIL() << e.what(); }};
  val node;
  explicit Shown(ui::Element& element) : node(host.CreateView(element)) {}
};

TEST(ColorBoxOnTheWeb, IsAFilledPartOfTheDefaultSizeUnlessGivenOne) {
  auto box = std::make_shared<ui::ColorBox>();
  box->SetValue(ui::VisualElement::BackgroundColor, ui::Color::FromRgb(0x123456));
  box->SetValue(ui::View::HorizontalPlacement, ui::Placement::Start);
  Shown shown(*box);
  EXPECT_EQ(Attribute(shown.node, "data-part"), "BackgroundColor");
  EXPECT_EQ(Style(shown.node, "background-color"), "rgba(18, 52, 86, 1)");
  EXPECT_EQ(Style(shown.node, "width"), "40px");
  EXPECT_EQ(Style(shown.node, "height"), "40px");

  box->SetValue(ui::VisualElement::Height, 12.0);
  box->SetValue(ui::View::HorizontalPlacement, ui::Placement::Fill);
  EXPECT_EQ(Style(shown.node, "height"), "12px");
  EXPECT_EQ(Style(shown.node, "width"), "auto");
  box->SetValue(ui::VisualElement::Opacity, 7.0);  // clamped
  EXPECT_EQ(Style(shown.node, "opacity"), "1");
}

// A size that is no length asks nothing; a huge one is capped, as on the desktop.
TEST(ColorBoxOnTheWeb, ReadsOddSizesAsTheDesktopDoes) {
  struct Case {
    double value;
    const char* height;
    const char* minimumWidth;
  };
  const Case cases[] = {
      {HUGE_VAL, "40px", "0px"},     {std::nan(""), "40px", "0px"}, {-3.0, "40px", "0px"},
      {1e300, "1e+06px", "1e+06px"}, {25.5, "25.5px", "25.5px"},
  };
  for (const Case& c : cases) {
    auto box = std::make_shared<ui::ColorBox>();
    box->SetValue(ui::VisualElement::Height, c.value);
    box->SetValue(ui::VisualElement::MinimumWidth, c.value);
    Shown shown(*box);
    EXPECT_EQ(Style(shown.node, "height"), c.height) << c.value;
    EXPECT_EQ(Style(shown.node, "min-width"), c.minimumWidth) << c.value;
  }
}

TEST(ColorBoxOnTheWeb, IsHiddenFromReadersUnlessDescribed) {
  auto box = std::make_shared<ui::ColorBox>();
  Shown shown(*box);
  EXPECT_EQ(Attribute(shown.node, "aria-hidden"), "true");
  EXPECT_EQ(Attribute(shown.node, "role"), "(none)");
  box->SetValue(ui::Accessibility::Description, "Brand colour");
  EXPECT_EQ(Attribute(shown.node, "aria-hidden"), "(none)");
  EXPECT_EQ(Attribute(shown.node, "role"), "img");
  EXPECT_EQ(Attribute(shown.node, "aria-label"), "Brand colour");
}

// The stroke's part lies on the stroke, in its colour; the content follows it inside.
TEST(BorderAndFrameOnTheWeb, DrawTheirStrokeAroundTheirContent) {
  auto border = std::make_shared<ui::Border>();
  border->SetValue(ui::Border::Stroke, ui::Color::FromRgb(0x123456));
  border->SetValue(ui::Border::StrokeThickness, 3.0);
  border->SetValue(ui::Border::StrokeShape, std::make_shared<ui::RectangleShape>(6.0));
  auto note = std::make_shared<ui::Label>();
  border->SetContent(note);
  Shown shown(*border);
  const val part = shown.node["children"][0];
  EXPECT_EQ(Attribute(part, "data-part"), "Stroke");
  EXPECT_EQ(Style(part, "background-color"), "rgba(18, 52, 86, 1)");
  EXPECT_EQ(Style(part, "height"), "3px");
  EXPECT_EQ(Style(shown.node, "border"), "3px solid rgba(18, 52, 86, 1)");
  EXPECT_EQ(Style(shown.node, "border-radius"), "6px");
  ASSERT_EQ(shown.node["children"]["length"].as<int>(), 2);
  EXPECT_TRUE(shown.node["children"][1].strictlyEquals(shown.host.NodeFor(*note)));

  auto other = std::make_shared<ui::Label>();
  border->SetContent(other);
  ASSERT_EQ(shown.node["children"]["length"].as<int>(), 2);
  EXPECT_TRUE(shown.node["children"][1].strictlyEquals(shown.host.NodeFor(*other)));
}

// A frame with a shadow keeps room for it; without one, none.
TEST(BorderAndFrameOnTheWeb, AFramesShadowHasRoomOfItsOwn) {
  auto frame = std::make_shared<ui::Frame>();
  frame->GetShadow().SetValue(ui::Shadow::Radius, 15.0f);
  frame->GetShadow().SetValue(ui::Shadow::Offset, ui::Point{10, 10});
  frame->GetShadow().SetValue(ui::Shadow::Color, ui::Colors::White);
  frame->GetShadow().SetValue(ui::Shadow::Opacity, 0.5f);
  Shown shown(*frame);
  EXPECT_EQ(Attribute(shown.node["children"][0], "data-part"), "BorderColor");
  // Over nothing known, the shadow keeps its colour.
  EXPECT_EQ(Style(shown.node, "box-shadow"), "10px 10px 15px rgba(255, 255, 255, 0.502)");
  EXPECT_EQ(Style(shown.node, "margin"), "5px 25px 25px 5px");
  frame->SetValue(ui::Frame::HasShadow, false);
  EXPECT_EQ(Style(shown.node, "box-shadow"), "none");
  EXPECT_EQ(Style(shown.node, "margin"), "0");
}

// A native button named by its description, its picture silent; a click from the page clicks
// it once, and a disabled one is disabled natively and drawn at the theme's opacity.
TEST(ImageButtonOnTheWeb, IsANamedButtonWhoseClicksReachTheElement) {
  auto button = std::make_shared<ui::ImageButton>();
  button->SetValue(ui::ImageButton::Source, ui::ImageSource::FromFile("lighthouse.svg"));
  button->SetValue(ui::Accessibility::Description, "Lighthouse");
  int clicks = 0;
  ui::Subscription counting =
      button->Clicked.Subscribe([&](ui::Object&, const ui::EventArgs&) { ++clicks; });
  Shown shown(*button);
  EXPECT_EQ(shown.node["tagName"].as<std::string>(), "BUTTON");
  EXPECT_EQ(Attribute(shown.node, "aria-label"), "Lighthouse");
  const val picture = shown.node["children"][1];
  EXPECT_EQ(Attribute(picture, "src"), "images/lighthouse.svg");
  EXPECT_EQ(Attribute(picture, "alt"), "");
  EXPECT_EQ(Attribute(shown.node["children"][0], "data-part"), "BorderColor");

  shown.host.Dispatch(shown.host.IdOf(*button), "click");
  EXPECT_EQ(clicks, 1);
  shown.host.Dispatch(shown.host.IdOf(*button), "pointerenter");
  EXPECT_TRUE(button->IsPointerOver());

  button->SetValue(ui::VisualElement::Opacity, 0.5);
  button->SetValue(ui::VisualElement::IsEnabled, false);
  EXPECT_EQ(Attribute(shown.node, "disabled"), "");
  EXPECT_EQ(Style(shown.node, "opacity"), "0.5");
  shown.host.Dispatch(shown.host.IdOf(*button), "click");
  EXPECT_EQ(clicks, 1);

  // A name that would leave the images folder shows nothing.
  button->SetValue(ui::ImageButton::Source, ui::ImageSource::FromFile("../secret.svg"));
  EXPECT_EQ(Attribute(picture, "src"), "(none)");
}

// A dot per page, the current one its own part; the range input the reader operates says the
// page, and a value it reports moves the indicator once; a value that is no number, not at all.
TEST(PageIndicatorOnTheWeb, DrawsADotPerPageAndFollowsTheReadersInput) {
  auto pages = std::make_shared<ui::PageIndicator>();
  pages->SetValue(ui::PageIndicator::Count, 3);
  pages->SetValue(ui::PageIndicator::Position, 1);
  pages->SetValue(ui::Accessibility::Description, "Photos");
  std::vector<int> told;
  ui::Subscription telling = pages->PositionChanged.Subscribe(
      [&](ui::Object&, const ui::PositionChangedEventArgs& e) { told.push_back(e.position); });
  Shown shown(*pages);
  ASSERT_EQ(shown.node["children"]["length"].as<int>(), 4);
  val input = shown.node["children"][0];
  EXPECT_EQ(Attribute(input, "type"), "range");
  EXPECT_EQ(Attribute(input, "max"), "2");
  EXPECT_EQ(Attribute(input, "value"), "1");
  EXPECT_EQ(Attribute(input, "aria-valuetext"), "Page 2 of 3");
  EXPECT_EQ(Attribute(input, "aria-label"), "Photos");
  EXPECT_EQ(Attribute(shown.node["children"][1], "data-part"), "DotColor");
  EXPECT_EQ(Attribute(shown.node["children"][2], "data-part"), "SelectedDotColor");

  input.set("value", std::string("2"));
  shown.host.Dispatch(shown.host.IdOf(*pages), "input");
  input.set("value", std::string("two"));
  shown.host.Dispatch(shown.host.IdOf(*pages), "input");
  EXPECT_EQ(told, (std::vector<int>{2}));
  EXPECT_EQ(Attribute(shown.node["children"][3], "data-part"), "SelectedDotColor");

  pages->SetValue(ui::PageIndicator::Count, 1);
  EXPECT_EQ(shown.node["children"]["length"].as<int>(), 2);
  EXPECT_EQ(Attribute(input, "aria-valuetext"), "Page 1 of 1");
}

}  // namespace
}  // namespace qh::web
