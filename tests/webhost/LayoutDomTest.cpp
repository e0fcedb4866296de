// Rows and grids on the web host: the styles that place each child, kept in step after showing.
#include <emscripten/val.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/elements/Grid.h"
#include "framework/elements/HorizontalStack.h"
#include "framework/elements/Label.h"
#include "platform/web/views/DomHost.h"
#include "platform/web/views/HandlerTable.h"

namespace qh::web {
namespace {

using emscripten::val;
using ui::GridLength;
using ui::Placement;

// A style the host set on `node`, or "(none)".
std::string StyleOf(const val& node, const char* property) {
  const val value = node["styles"].call<val>("get", std::string(property));
  return value.isUndefined() ? std::string("(none)") : value.as<std::string>();
}

std::shared_ptr<ui::Label> Placed(Placement horizontal, Placement vertical) {
  auto label = std::make_shared<ui::Label>();
  label->SetValue(ui::View::HorizontalPlacement, horizontal);
  label->SetValue(ui::View::VerticalPlacement, vertical);
  return label;
}

TEST(WebLayout, ARowGrowsItsFillersAndPlacesEachChildAcross) {
  DomHost host(DomHandlerRows(), [](const std::exception&) {});
  auto row = std::make_shared<ui::HorizontalStack>();
  row->SetValue(ui::HorizontalStack::Spacing, 12);
  row->SetValue(ui::HorizontalStack::Padding, ui::Thickness(4, 2));
  auto filler = Placed(Placement::Fill, Placement::Center);
  auto natural = Placed(Placement::End, Placement::Fill);
  row->Add(filler);
  row->Add(natural);
  val node = host.CreateView(*row);

  EXPECT_EQ(node["className"].as<std::string>(), "row");
  EXPECT_EQ(StyleOf(node, "gap"), "12px");
  EXPECT_EQ(StyleOf(node, "padding"), "2px 4px 2px 4px");
  const val a = node["children"][0], b = node["children"][1];
  EXPECT_EQ(StyleOf(a, "flex"), "1 1 0");
  EXPECT_EQ(StyleOf(a, "align-self"), "center");  // across the row, not its own width
  EXPECT_EQ(StyleOf(b, "flex"), "0 1 auto");
  EXPECT_EQ(StyleOf(b, "align-self"), "stretch");

  // Changes after showing, the horizontal one after the child's own placement ran.
  filler->SetValue(ui::View::HorizontalPlacement, Placement::Start);
  natural->SetValue(ui::View::VerticalPlacement, Placement::End);
  row->SetValue(ui::HorizontalStack::Spacing, 0);
  EXPECT_EQ(StyleOf(a, "flex"), "0 1 auto");
  EXPECT_EQ(StyleOf(a, "align-self"), "center");
  EXPECT_EQ(StyleOf(b, "align-self"), "end");
  EXPECT_EQ(StyleOf(node, "gap"), "0px");
}

TEST(WebLayout, AGridHasItsTracksAndEachChildItsLinesAndPlaceInTheCell) {
  DomHost host(DomHandlerRows(), [](const std::exception&) {});
  auto grid = std::make_shared<ui::Grid>();
  grid->SetColumns(
      {GridLength::Auto(), GridLength::Star(1), GridLength::Star(2.5), GridLength::Fixed(40)});
  grid->SetValue(ui::Grid::ColumnSpacing, 8);
  grid->SetValue(ui::Grid::RowSpacing, 4);
  auto cell = Placed(Placement::Center, Placement::Start);
  auto clamped = Placed(Placement::Fill, Placement::Fill);
  grid->Add(cell, 1, 1, 1, 2);
  grid->Add(clamped, 0, 9);  // past the last column: in the last
  val node = host.CreateView(*grid);

  EXPECT_EQ(node["className"].as<std::string>(), "grid");
  EXPECT_EQ(StyleOf(node, "grid-template-columns"), "auto 1fr 2.5fr 40px");
  EXPECT_EQ(StyleOf(node, "grid-template-rows"), "1fr");  // none defined: one sharing all
  EXPECT_EQ(StyleOf(node, "column-gap"), "8px");
  EXPECT_EQ(StyleOf(node, "row-gap"), "4px");
  const val a = node["children"][0], b = node["children"][1];
  struct Expected {
    const val* node;
    const char *row, *column, *justify, *align;
  };
  const auto check = [](const Expected& e) {
    EXPECT_EQ(StyleOf(*e.node, "grid-row"), e.row);
    EXPECT_EQ(StyleOf(*e.node, "grid-column"), e.column);
    EXPECT_EQ(StyleOf(*e.node, "justify-self"), e.justify);
    EXPECT_EQ(StyleOf(*e.node, "align-self"), e.align);
  };
  check({&a, "1 / span 1", "2 / span 2", "center", "start"});  // rows brought within: one
  check({&b, "1 / span 1", "4 / span 1", "stretch", "stretch"});

  // After showing: rows defined (the cell's row now exists), a cell moved, a placement.
  grid->SetRows({GridLength::Auto(), GridLength::Fixed(30)});
  ui::Grid::SetCell(*clamped, 1, 0, 1, 3);
  cell->SetValue(ui::View::HorizontalPlacement, Placement::End);
  EXPECT_EQ(StyleOf(node, "grid-template-rows"), "auto 30px");
  check({&a, "2 / span 1", "2 / span 2", "end", "start"});
  check({&b, "2 / span 1", "1 / span 3", "stretch", "stretch"});
}

}  // namespace
}  // namespace qh::web
