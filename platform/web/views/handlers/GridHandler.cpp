/*
 * Lays out a grid element with CSS grid. MapDefinitions writes the tracks on the grid's node and
 * then places the children again, while InsertChild puts one child among the nodes and places it.
 * Both go through PlaceInCell, because a child's cell depends on the grid's definitions as well as
 * on the child.
 */
#include "platform/web/views/handlers/GridHandler.h"

#include "framework/elements/Grid.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/Css.h"
#include "platform/web/views/DomHost.h"
#include "platform/web/views/handlers/CommonMappings.h"

namespace qh::web {
namespace {

using emscripten::val;

// The cell is asked of the grid rather than read from the child, so it fits the present
// definitions. All four styles go on the child's node; the grid's own node is not touched.
void PlaceInCell(const ui::Grid& grid, const ui::Element& child, val& childNode) {
  const ui::Grid::Cell cell = grid.CellOf(child);
  SetStyle(childNode, "grid-row", GridLines(cell.row, cell.rowSpan));
  SetStyle(childNode, "grid-column", GridLines(cell.column, cell.columnSpan));
  SetStyle(childNode, "justify-self", AlignSelf(child.Get(ui::View::HorizontalPlacement)));
  SetStyle(childNode, "align-self", AlignSelf(child.Get(ui::View::VerticalPlacement)));
}

// Definitions change the lines of every child whose cell they bring within bounds.
void MapDefinitions(ui::Element& element, val& node, DomHost& host) {
  const auto& grid = static_cast<const ui::Grid&>(element);
  SetStyle(node, "grid-template-columns", Tracks(grid.LaidOutColumns()));
  SetStyle(node, "grid-template-rows", Tracks(grid.LaidOutRows()));
  for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
    val childNode = host.NodeFor(*grid.ChildAt(i));
    // A child that has no node yet is skipped here; InsertChild gives it its lines once the node
    // exists.
    if (!childNode.isUndefined()) PlaceInCell(grid, *grid.ChildAt(i), childNode);
  }
}

// Gaps lie between tracks only, not at the edges: three columns with a spacing of 8 take 16 in
// all. Room at the edges is Padding's.
void MapSpacing(ui::Element& element, val& node, DomHost&) {
  SetStyle(node, "column-gap", Px(element.Get(ui::Grid::ColumnSpacing)));
  SetStyle(node, "row-gap", Px(element.Get(ui::Grid::RowSpacing)));
}

void MapPadding(ui::Element& element, val& node, DomHost&) {
  SetStyle(node, "padding", Box(element.Get(ui::Grid::Padding)));
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::Grid::ColumnDefinitions,    &MapDefinitions},
    {&ui::Grid::RowDefinitions,       &MapDefinitions},
    {&ui::Grid::ColumnSpacing,        &MapSpacing},
    {&ui::Grid::RowSpacing,           &MapSpacing},
    {&ui::Grid::Padding,              &MapPadding},
    {&ui::View::HorizontalPlacement,  &MapPlacement},
    {&ui::VisualElement::IsEnabled,   &MapEnabled},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::Grid::kType);

}  // namespace

val GridHandler::Create(ui::Element&, DomHost&) const {
  return CreateNode("div", "grid");
}

// The index and the cell are separate matters: the order of the nodes decides reading order and
// which of two overlapping children is painted on top, while the grid lines decide where a child
// appears.
void GridHandler::InsertChild(ui::Element& element, val& node, std::size_t index,
                              ui::Element& child, val& childNode) const {
  PlaceAt(node, index, childNode);
  PlaceInCell(static_cast<const ui::Grid&>(element), child, childNode);
}

std::span<const PropertyMapping> GridHandler::Mappings() const {
  return kMappings;
}

// Automatic tracks keep their content's size: the space no proportional track takes is left
// after the last, as the desktop leaves it.
std::string_view GridHandler::Css() const {
  // min-width: 0 lets a grid inside a flex row become narrower than its content.
  return R"css(
.grid {
  display: grid; box-sizing: border-box; min-width: 0;
  justify-content: start; align-content: start;
}
)css";
}

}  // namespace qh::web
