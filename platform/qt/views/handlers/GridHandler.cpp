/*
 * Lays children out in a QGridLayout that follows the element's row and column definitions.
 * MapTracks sets spacing and tracks and then places the existing children again, while PlaceChild
 * places a single one; both end in PlaceInCell. Rows and columns run through the same code, with
 * an Axis choosing the layout's functions. Fixed lengths act twice, as the track's minimum and as
 * a cap on children that lie wholly in fixed tracks.
 */
#include "platform/qt/views/handlers/GridHandler.h"

#include <QGridLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "framework/elements/Grid.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/ViewHost.h"
#include "platform/qt/views/handlers/CommonMappings.h"

namespace qh::host {
namespace {

QGridLayout& LayoutOf(QWidget& widget) {
  return static_cast<QGridLayout&>(*widget.layout());
}

// Stretch factors are whole numbers: a weight keeps two decimals.
int StretchOf(const ui::GridLength& length) {
  // A weight of 1.5 gives 150 and 0.25 gives 25. One of 0.001 would round to 0, which means no
  // share at all, so it is raised to 1. Other lengths have no stretch.
  return length.IsStar() ? std::max(1, static_cast<int>(std::lround(length.Amount() * 100))) : 0;
}

// What one axis of QGridLayout is set through.
struct Axis {
  // Pointers to members, called on whichever layout or child widget is at hand.
  void (QGridLayout::*stretch)(int, int);
  void (QGridLayout::*minimum)(int, int);
  int (QGridLayout::*count)() const;
  int (QGridLayout::*spacing)() const;
  int (QWidget::*maximumOf)() const;
  void (QWidget::*setMaximum)(int);
};
constexpr Axis kColumns{&QGridLayout::setColumnStretch, &QGridLayout::setColumnMinimumWidth,
                        &QGridLayout::columnCount,      &QGridLayout::horizontalSpacing,
                        &QWidget::maximumWidth,         &QWidget::setMaximumWidth};
constexpr Axis kRows{&QGridLayout::setRowStretch, &QGridLayout::setRowMinimumHeight,
                     &QGridLayout::rowCount,      &QGridLayout::verticalSpacing,
                     &QWidget::maximumHeight,     &QWidget::setMaximumHeight};

void SetTracks(QGridLayout& layout, const Axis& axis, const ui::GridLengths& lengths) {
  // Counts the tracks the layout already has, so that surplus ones are reset, and at least one
  // past the definitions. Two definitions in a layout of four tracks visit 0 to 3; three
  // definitions in a layout of two visit 0 to 3 as well.
  const int count = std::max((layout.*axis.count)(), static_cast<int>(lengths.size()) + 1);
  const bool shares = std::any_of(lengths.begin(), lengths.end(),
                                  [](const ui::GridLength& length) { return length.IsStar(); });
  for (int i = 0; i < count; ++i) {
    // Past the definitions the tracks stay empty, reset so that nothing of an earlier
    // definition lingers; the first of them takes the space no proportional track takes, so
    // that fixed and automatic ones keep their length.
    const auto at = static_cast<std::size_t>(i);
    const ui::GridLength length = at < lengths.size() ? lengths[at] : ui::GridLength::Auto();
    // With a fixed and an automatic track, track 2 gets stretch 1 and takes the spare space. If
    // one of the two were proportional, track 2 would get 0.
    const bool rest = at == lengths.size() && !shares;
    (layout.*axis.stretch)(i, rest ? 1 : StretchOf(length));
    (layout.*axis.minimum)(i, length.IsFixed() ? Px(length.Amount()) : 0);
  }
}

// The length of tracks `first` to `first + span - 1` when all are fixed, or none.
std::optional<int> FixedExtent(const QGridLayout& layout, const Axis& axis,
                               const ui::GridLengths& lengths, int first, int span) {
  // The gaps between spanned tracks belong to the extent: tracks of 100 and 50 with spacing 10
  // give 160, and a span of 1 adds no gap.
  int extent = (layout.*axis.spacing)() * (span - 1);
  for (int i = first; i < first + span; ++i) {
    // Not checked against the size, so `first + span` must not exceed the number of lengths.
    const ui::GridLength& length = lengths[static_cast<std::size_t>(i)];
    if (!length.IsFixed()) return std::nullopt;
    extent += Px(length.Amount());
  }
  return extent;
}

void PlaceInCell(const ui::Grid& grid, QGridLayout& layout, const ui::Element& child,
                 QWidget& childWidget) {
  const ui::Grid::Cell cell = grid.CellOf(child);
  // Kept in locals because the tuples below hold pointers to them.
  const auto columns = grid.LaidOutColumns();
  const auto rows = grid.LaidOutRows();
  for (const auto& [axis, lengths, first, span] :
       {std::tuple{&kColumns, &columns, cell.column, cell.columnSpan},
        std::tuple{&kRows, &rows, cell.row, cell.rowSpan}}) {
    (childWidget.*
     axis->setMaximum)(FixedExtent(layout, *axis, *lengths, first, span).value_or(QWIDGETSIZE_MAX));
  }
  // Takes away the layout's item, not the widget, which keeps its parent and state.
  layout.removeWidget(&childWidget);  // when it is there: placed again
  layout.addWidget(&childWidget, cell.row, cell.column, cell.rowSpan, cell.columnSpan,
                   ToAlignment(child.Get(ui::View::HorizontalPlacement)) |
                       ToAlignment(child.Get(ui::View::VerticalPlacement), Qt::Vertical));
}

// Definitions and spacing change where every child sits or how far a fixed cell reaches.
void MapTracks(ui::Element& element, QWidget& widget, ViewHost& host) {
  const auto& grid = static_cast<const ui::Grid&>(element);
  QGridLayout& layout = LayoutOf(widget);
  // Spacing is set before the children are placed, because FixedExtent reads it back from the
  // layout; the other way round, caps on spanning children would use the old gaps.
  layout.setHorizontalSpacing(Px(grid.Get(ui::Grid::ColumnSpacing)));
  layout.setVerticalSpacing(Px(grid.Get(ui::Grid::RowSpacing)));
  SetTracks(layout, kColumns, grid.LaidOutColumns());
  SetTracks(layout, kRows, grid.LaidOutRows());
  for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
    const ui::Element& child = *grid.ChildAt(i);
    // A child that has no widget is skipped.
    if (QWidget* childWidget = host.WidgetFor(child))
      PlaceInCell(grid, layout, child, *childWidget);
  }
}

void MapPadding(ui::Element& element, QWidget& widget, ViewHost&) {
  LayoutOf(widget).setContentsMargins(ToMargins(element.Get(ui::Grid::Padding)));
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::Grid::ColumnDefinitions,    &MapTracks},
    {&ui::Grid::RowDefinitions,       &MapTracks},
    {&ui::Grid::ColumnSpacing,        &MapTracks},
    {&ui::Grid::RowSpacing,           &MapTracks},
    {&ui::Grid::Padding,              &MapPadding},
    {&ui::VisualElement::IsEnabled,   &MapEnabled},
    {&ui::View::HorizontalPlacement,  &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::Grid::kType);

}  // namespace

QWidget* GridHandler::Create(ui::Element&, ViewHost&, QWidget* parent) const {
  auto* widget = new QWidget(parent);
  widget->setObjectName(QStringLiteral("grid"));
  // Constructed on the widget, the layout installs itself there and is owned by it, so no pointer
  // is kept. LayoutOf relies on this.
  new QGridLayout(widget);
  return widget;
}

void GridHandler::PlaceChild(ui::Element& element, QWidget& widget, std::size_t, ui::Element& child,
                             QWidget& childWidget) const {
  // The index is ignored: the position comes from the child's cell in the grid.
  PlaceInCell(static_cast<const ui::Grid&>(element), LayoutOf(widget), child, childWidget);
}

std::span<const PropertyMapping> GridHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
