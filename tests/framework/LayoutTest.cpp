// Rows and grids in the framework: the lengths and cells an app writes, what is refused, and
// what is brought within the definitions.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "framework/core/Errors.h"
#include "framework/elements/Grid.h"
#include "framework/elements/HorizontalStack.h"
#include "framework/elements/Label.h"
#include "framework/elements/VerticalStack.h"
#include "framework/styling/Setter.h"

namespace ui {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Runs `work`, which must throw PropertyError with a message that contains `words`.
template <class Work>
void ExpectRefused(Work work, const std::string& words) {
  try {
    work();
    ADD_FAILURE() << "taken; expected a refusal naming " << words;
  } catch (const PropertyError& e) {
    EXPECT_NE(std::string(e.what()).find(words), std::string::npos) << e.what();
  }
}

TEST(GridLengths, TheFactoriesTakeWhatAGridCanLayOutAndRefuseTheRest) {
  EXPECT_TRUE(GridLength::Auto().IsAuto());
  EXPECT_EQ(GridLength::Fixed(0).Amount(), 0);
  EXPECT_EQ(GridLength::Fixed(40).Amount(), 40);
  EXPECT_TRUE(GridLength::Fixed(GridLength::kMaxPixels).IsFixed());
  EXPECT_EQ(GridLength::Star().Amount(), 1);
  EXPECT_EQ(GridLength::Star(0.5).GetUnit(), GridLength::Unit::Star);

  for (double pixels : {-1.0, -0.0001, kNaN, kInfinity, GridLength::kMaxPixels + 1}) {
    SCOPED_TRACE(pixels);
    ExpectRefused([&] { GridLength::Fixed(pixels); }, "GridLength.Fixed");
  }
  for (double weight : {0.0, -1.0, kNaN, kInfinity, GridLength::kMaxWeight * 2}) {
    SCOPED_TRACE(weight);
    ExpectRefused([&] { GridLength::Star(weight); }, "GridLength.Star");
  }
}

TEST(GridLengths, DefinitionsAreAPropertyThatReportsItsChanges) {
  Grid grid;
  int changes = 0;
  auto watch = grid.PropertyChanged.Subscribe([&](Object&, const PropertyChangedArgs& e) {
    if (&e.property == &Grid::ColumnDefinitions) ++changes;
  });
  const GridLengths columns{GridLength::Auto(), GridLength::Star(2), GridLength::Fixed(40)};
  grid.SetColumns(columns);
  grid.SetColumns(columns);  // the same again: no change
  EXPECT_EQ(grid.Columns(), columns);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(grid.Rows().empty());
  EXPECT_EQ(grid.LaidOutRows(), GridLengths{GridLength::Star()});  // one row, all the height
  EXPECT_EQ(grid.LaidOutColumns(), columns);
}

// A value outside what a property takes is refused, by the type and property at fault, and the
// value before stays, whether set directly or through a style's setter.
TEST(LayoutProperties, ValuesOutsideTheirRangeAreRefusedAndChangeNothing) {
  struct Case {
    const BindableProperty* property;
    Value value;
    const char* names;
  };
  const Case cases[] = {
      {&Grid::Row, Value(-1), "Grid.Row"},
      {&Grid::Column, Value(std::numeric_limits<std::int32_t>::min()), "Grid.Column"},
      {&Grid::RowSpan, Value(0), "Grid.RowSpan"},
      {&Grid::ColumnSpan, Value(-3), "Grid.ColumnSpan"},
      {&Grid::RowSpacing, Value(-1.0), "Grid.RowSpacing"},
      {&Grid::ColumnSpacing, Value(kNaN), "Grid.ColumnSpacing"},
      {&Grid::Padding, Value(Thickness(0, 0, 0, -2)), "Grid.Padding"},
      {&HorizontalStack::Spacing, Value(kInfinity), "HorizontalStack.Spacing"},
      {&HorizontalStack::Padding, Value(Thickness(kNaN)), "HorizontalStack.Padding"},
      {&VerticalStack::Spacing, Value(-8.0), "VerticalStack.Spacing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names);
    Label view;  // the attached ones are carried by any view; the others checked the same way
    const Value before = view.GetValue(*c.property);
    ExpectRefused([&] { view.SetValue(*c.property, c.value); }, c.names);
    EXPECT_EQ(view.GetValue(*c.property), before);
    Setter setter;
    setter.SetProperty(*c.property);
    ExpectRefused([&] { setter.SetValue(c.value); }, c.names);
  }
  Label view;
  view.SetValue(Grid::RowSpacing, 0.0);  // the bounds themselves are taken
  view.SetValue(Grid::ColumnSpan, 1);
}

TEST(LayoutProperties, AViewSitsInTheFirstCellAndFillsBothWaysUntilTold) {
  Label view;
  EXPECT_EQ(view.Get(View::HorizontalPlacement), Placement::Fill);
  EXPECT_EQ(view.Get(View::VerticalPlacement), Placement::Fill);
  Grid grid;
  EXPECT_EQ(grid.CellOf(view), Grid::Cell{});
}

// A cell past the definitions is brought within them: the definitions may change after the
// children are placed, and a host always has a cell that exists.
TEST(GridCells, CellsPastTheDefinitionsAreBroughtWithinThem) {
  struct Case {
    const char* name;
    std::size_t rows, columns;
    Grid::Cell given, placed;
  };
  const Case cases[] = {
      {"inside", 3, 3, {1, 2, 2, 1}, {1, 2, 2, 1}},
      {"row past the last", 3, 3, {7, 0, 1, 1}, {2, 0, 1, 1}},
      {"column past the last", 3, 3, {0, 5, 1, 1}, {0, 2, 1, 1}},
      {"span past the end", 3, 3, {1, 1, 9, 4}, {1, 1, 2, 2}},
      {"no definitions", 0, 0, {4, 4, 2, 2}, {0, 0, 1, 1}},
      {"largest values", 2, 2, {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grid grid;
    grid.SetRows(GridLengths(c.rows, GridLength::Auto()));
    grid.SetColumns(GridLengths(c.columns, GridLength::Star()));
    auto label = std::make_shared<Label>();
    grid.Add(label, c.given.row, c.given.column, c.given.rowSpan, c.given.columnSpan);
    EXPECT_EQ(label->Get(Grid::Row), c.given.row);  // what the app set is kept
    EXPECT_EQ(grid.CellOf(*label), c.placed);
  }
}

TEST(GridCells, ARefusedCellLeavesTheGridAndTheChildAsTheyWere) {
  Grid grid;
  auto label = std::make_shared<Label>();
  grid.Add(label, 1, 1);
  ExpectRefused([&] { Grid::SetCell(*label, 2, 2, 1, 0); }, "Grid.ColumnSpan");
  EXPECT_EQ(label->Get(Grid::Row), 1);  // nothing of the refused cell was set
  EXPECT_EQ(label->Get(Grid::Column), 1);

  auto other = std::make_shared<Label>();
  ExpectRefused([&] { grid.Add(other, -1, 0); }, "Grid.Row");
  ExpectRefused([&] { grid.Add(label, 0, 0); }, "already has a parent");
  ExpectRefused([&] { grid.Add(nullptr, 0, 0); }, "Grid cannot add a null view");
  HorizontalStack row;
  ExpectRefused([&] { row.Add(nullptr); }, "HorizontalStack cannot add a null view");
  EXPECT_EQ(grid.ChildCount(), 1U);
  EXPECT_EQ(other->Parent(), nullptr);
  EXPECT_EQ(label->Get(Grid::Row), 1);
}

}  // namespace
}  // namespace ui
