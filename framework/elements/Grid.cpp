/*
 * Stores track definitions on the grid and cell numbers on the children, and brings the two
 * together only when asked. Add and SetCell store the numbers as given once the rules accept them;
 * CellOf fits them to the current definitions without changing what is stored. LaidOut and Within
 * agree that an empty list means one track.
 */
#include "framework/elements/Grid.h"

#include <algorithm>

namespace ui {
namespace {

GridLengths LaidOut(const GridLengths& definitions) {
  return definitions.empty() ? GridLengths{GridLength::Star()} : definitions;
}

// The first track and the count of tracks covered, within `count` tracks.
std::pair<std::int32_t, std::int32_t> Within(std::int32_t first, std::int32_t span,
                                             std::size_t count) {
  // Raising count to 1 keeps the unsigned subtraction from wrapping when there are no definitions.
  // With 3 tracks last is 2: first 1 and span 5 give {1, 2}, and first 7 and span 2 give {2, 1}.
  const auto last = static_cast<std::int32_t>(std::max<std::size_t>(count, 1) - 1);
  first = std::clamp(first, 0, last);
  return {first, std::clamp(span, 1, last - first + 1)};
}

}  // namespace

const Property<Grid, GridLengths> Grid::ColumnDefinitions{"ColumnDefinitions"};
const Property<Grid, GridLengths> Grid::RowDefinitions{"RowDefinitions"};
const Property<Grid, double> Grid::ColumnSpacing{"ColumnSpacing", 0.0, &rules::Length};
const Property<Grid, double> Grid::RowSpacing{"RowSpacing", 0.0, &rules::Length};
const Property<Grid, Thickness> Grid::Padding{"Padding", Thickness(), &rules::Lengths};
const Property<Grid, std::int32_t, View> Grid::Row{"Row", 0, &rules::Index};
const Property<Grid, std::int32_t, View> Grid::Column{"Column", 0, &rules::Index};
const Property<Grid, std::int32_t, View> Grid::RowSpan{"RowSpan", 1, &rules::Count};
const Property<Grid, std::int32_t, View> Grid::ColumnSpan{"ColumnSpan", 1, &rules::Count};

void Grid::Add(std::shared_ptr<View> child, std::int32_t row, std::int32_t column,
               std::int32_t rowSpan, std::int32_t columnSpan) {
  CheckAddable(child.get());
  // Set before the child joins, so listeners of ChildrenChanged find its cell in place.
  SetCell(*child, row, column, rowSpan, columnSpan);
  AppendChild(std::move(child));
}

void Grid::SetCell(View& child, std::int32_t row, std::int32_t column, std::int32_t rowSpan,
                   std::int32_t columnSpan) {
  const std::pair<const Property<Grid, std::int32_t, View>*, std::int32_t> values[] = {
      {&Row, row}, {&Column, column}, {&RowSpan, rowSpan}, {&ColumnSpan, columnSpan}};
  // All four are checked before one is set, so a bad span cannot leave a new row behind.
  for (const auto& [property, value] : values) property->CheckValue(Value(value));
  for (const auto& [property, value] : values) child.SetValue(*property, value);
}

GridLengths Grid::LaidOutColumns() const {
  return LaidOut(Columns());
}

GridLengths Grid::LaidOutRows() const {
  return LaidOut(Rows());
}

Grid::Cell Grid::CellOf(const Element& child) const {
  const auto [row, rowSpan] = Within(child.Get(Row), child.Get(RowSpan), Rows().size());
  const auto [column, columnSpan] =
      Within(child.Get(Column), child.Get(ColumnSpan), Columns().size());
  return {row, column, rowSpan, columnSpan};
}

}  // namespace ui
