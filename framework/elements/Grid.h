#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/GridLength.h"
#include "framework/elements/Layout.h"

namespace ui {

// Arranges its children in cells of rows and columns. Each row and column is fixed, as large
// as its content (Auto) or a share of what the others leave (Star); spacing goes between rows
// and between columns, padding around them all. A child says where it sits through the
// attached properties Row, Column, RowSpan and ColumnSpan, and inside its cells through its
// Horizontal- and VerticalPlacement.
//
//   grid->SetColumns({GridLength::Auto(), GridLength::Star(1), GridLength::Fixed(40)});
//   grid->Add(label, /*row=*/0, /*column=*/0);
//   grid->Add(slider, 0, 1, /*rowSpan=*/1, /*columnSpan=*/2);
//
// What is refused and what is brought within bounds:
// - A length is refused where it is made (GridLength::Fixed, GridLength::Star), and spacing
//   and padding outside 0 to 100000 where they are set: PropertyError, and nothing changes.
// - Row and Column below 0, and RowSpan and ColumnSpan below 1, are refused the same way.
// - A row or column beyond the definitions is taken as the last one, and a span that reaches
//   past them ends at the last one: definitions may change after the children are placed.
// - With no row definitions there is one row sharing all the height (Star), and the same for
//   columns.
class Grid : public Layout {
  UI_OBJECT(Grid, Layout)

 public:
  static const Property<Grid, GridLengths> ColumnDefinitions;
  static const Property<Grid, GridLengths> RowDefinitions;
  static const Property<Grid, double> ColumnSpacing;
  static const Property<Grid, double> RowSpacing;
  static const Property<Grid, Thickness> Padding;

  // Carried by each child: its first row and column (from 0), and how many it covers.
  static const Property<Grid, std::int32_t, View> Row;
  static const Property<Grid, std::int32_t, View> Column;
  static const Property<Grid, std::int32_t, View> RowSpan;
  static const Property<Grid, std::int32_t, View> ColumnSpan;

  // Where a child sits, in rows and columns that exist.
  struct Cell {
    std::int32_t row = 0, column = 0, rowSpan = 1, columnSpan = 1;
    friend constexpr bool operator==(const Cell&, const Cell&) = default;
  };

  void SetColumns(GridLengths columns) { SetValue(ColumnDefinitions, std::move(columns)); }
  void SetRows(GridLengths rows) { SetValue(RowDefinitions, std::move(rows)); }
  const GridLengths& Columns() const { return Get(ColumnDefinitions); }
  const GridLengths& Rows() const { return Get(RowDefinitions); }

  using Layout::Add;
  // Adds `child` in the cell at `row` and `column`, covering `rowSpan` rows and `columnSpan`
  // columns. Throws PropertyError, adding nothing, when Add or SetCell would.
  void Add(std::shared_ptr<View> child, std::int32_t row, std::int32_t column,
           std::int32_t rowSpan = 1, std::int32_t columnSpan = 1);
  // Moves `child` (in a grid or not yet) to that cell. Throws PropertyError, changing nothing,
  // for a negative row or column or a span below 1.
  static void SetCell(View& child, std::int32_t row, std::int32_t column, std::int32_t rowSpan = 1,
                      std::int32_t columnSpan = 1);

  // The definitions a host lays out: those set, or one Star when none are.
  GridLengths LaidOutColumns() const;
  GridLengths LaidOutRows() const;
  // Where `child` sits in the laid-out definitions, its attached values brought within them.
  Cell CellOf(const Element& child) const;
};

}  // namespace ui
