// The DOM host under node, over a document that only records what was done to it: what it
// draws, and what it refuses. The host algorithm itself is tested once, in the framework tests.
#include <emscripten/val.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/elements/Button.h"
#include "framework/elements/ContentPage.h"
#include "framework/elements/Image.h"
#include "framework/elements/Label.h"
#include "framework/elements/VerticalStack.h"
#include "platform/web/views/DomHost.h"
#include "platform/web/views/HandlerTable.h"
#include "tests/common/UnhostedView.h"
#include "tests/webhost/NodeReading.h"

namespace qh::web {
namespace {

using emscripten::val;
using testing::Attribute;

TEST(DomHost, AnElementTypeTheWebHostCannotShowIsRefusedByName) {
  DomHost host(DomHandlerRows(), [](const std::exception&) {});
  auto column = std::make_shared<ui::VerticalStack>();
  host.CreateView(*column);
  try {
    column->Add(std::make_shared<fixture::UnhostedView>());
    FAIL() << "a view was added without a node";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "the web host cannot show a UnhostedView: no handler shows that type");
  }
}

TEST(DomHost, ChildrenTakeTheirPlaceAndLeaveTheDocument) {
  DomHost host(DomHandlerRows(), [](const std::exception&) {});
  auto column = std::make_shared<ui::VerticalStack>();
  auto first = std::make_shared<ui::Label>();
  first->SetValue(ui::Label::Text, "first");
  column->Add(first);
  val node = host.CreateView(*column);
  auto second = std::make_shared<ui::Label>();
  second->SetValue(ui::Label::Text, "second");
  column->Add(second);

  ASSERT_EQ(node["children"]["length"].as<int>(), 2);
  EXPECT_EQ(node["children"][1]["textContent"].as<std::string>(), "second");
  EXPECT_NE(host.IdOf(*second), 0);

  ASSERT_TRUE(column->Remove(*first));
  EXPECT_EQ(node["children"]["length"].as<int>(), 1);
  EXPECT_EQ(host.IdOf(*first), 0);  // its events are dropped from now on
  EXPECT_EQ(host.ViewCount(), 2U);
}

// As on the desktop: a picture whose source is cleared shows nothing, and is named by its
// description, the hint being its description.
TEST(DomHost, APictureClearedShowsNothingAndIsNamedByItsDescription) {
  DomHost host(DomHandlerRows(), [](const std::exception&) {});
  auto picture = std::make_shared<ui::Image>();
  picture->SetValue(ui::Image::Source, ui::ImageSource::FromFile("lighthouse.svg"));
  picture->SetValue(ui::Accessibility::Description, "A lighthouse");
  picture->SetValue(ui::Accessibility::Hint, "Shown at the top");
  val node = host.CreateView(*picture);
  EXPECT_EQ(Attribute(node, "src"), "images/lighthouse.svg");
  EXPECT_EQ(Attribute(node, "alt"), "A lighthouse");
  EXPECT_EQ(Attribute(node, "title"), "Shown at the top");
  EXPECT_EQ(Attribute(node, "aria-description"), "(none)");  // the title describes it already

  picture->SetValue(ui::Image::Source, nullptr);
  EXPECT_EQ(Attribute(node, "src"), "(none)");
}

// The page's script finds what to give early taps by the host's mark: on the button the page
// names its default action, whether shown before or after it was named, and on no other.
TEST(DomHost, ThePagesDefaultActionAloneIsMarked) {
  DomHost host(DomHandlerRows(), [](const std::exception&) {});
  auto page = std::make_shared<ui::ContentPage>();
  auto column = std::make_shared<ui::VerticalStack>();
  auto first = std::make_shared<ui::Button>();
  auto second = std::make_shared<ui::Button>();
  column->Add(first);
  column->Add(second);
  page->SetContent(column);
  page->SetDefaultAction(first);
  host.CreateView(*page);
  const auto mark = [&](const ui::Element& button) {
    return Attribute(host.NodeFor(button), "data-default-action");
  };
  EXPECT_EQ(mark(*first), "true");
  EXPECT_EQ(mark(*second), "(none)");

  page->SetDefaultAction(second);
  EXPECT_EQ(mark(*first), "(none)");
  EXPECT_EQ(mark(*second), "true");

  auto later = std::make_shared<ui::Button>();
  page->SetDefaultAction(later);
  column->Add(later);
  EXPECT_EQ(mark(*second), "(none)");
  EXPECT_EQ(mark(*later), "true");

  page->SetDefaultAction(nullptr);
  EXPECT_EQ(mark(*later), "(none)");
}

TEST(DomHost, ADisabledLabelSaysSoToAssistiveTechnology) {
  DomHost host(DomHandlerRows(), [](const std::exception&) {});
  auto label = std::make_shared<ui::Label>();
  val node = host.CreateView(*label);
  EXPECT_EQ(Attribute(node, "aria-disabled"), "(none)");
  label->SetValue(ui::VisualElement::IsEnabled, false);
  EXPECT_EQ(Attribute(node, "aria-disabled"), "true");
}

}  // namespace
}  // namespace qh::web
