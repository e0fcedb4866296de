// Rows and grids on the Qt host: where children land (positions, spans, proportions, fixed
// lengths, spacing, padding), that a change after showing lays them out again, and that a
// narrow window cuts nothing off.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "framework/elements/Grid.h"
#include "framework/elements/HorizontalStack.h"
#include "framework/elements/Label.h"
#include "framework/elements/VerticalStack.h"
#include "tests/platform/RunningApp.h"

namespace qh::host {
namespace {

using testing::RunningApp;
using ui::GridLength;
using ui::Placement;

// A view whose natural size is exactly `width` by `height`: an empty column with that padding.
std::shared_ptr<ui::VerticalStack> Box(double width, double height) {
  auto box = std::make_shared<ui::VerticalStack>();
  // The two-argument thickness counts on both sides, so each length is halved: Box(40, 100) pads
  // 20 left and right and 50 above and below.
  box->SetValue(ui::VerticalStack::Padding, ui::Thickness(width / 2, height / 2));
  return box;
}

// Sets both placements on the box it is given and hands the same pointer back, so a test can build
// and place a child in one expression. Horizontal runs along a row and vertical across it; in a
// grid both act within the cell.
std::shared_ptr<ui::VerticalStack> Placed(std::shared_ptr<ui::VerticalStack> box,
                                          Placement horizontal, Placement vertical) {
  box->SetValue(ui::View::HorizontalPlacement, horizontal);
  box->SetValue(ui::View::VerticalPlacement, vertical);
  return box;
}

// The column the tests add their rows and grids to, reached through the heading, which sits in it.
// The cast is unchecked: the heading's parent must stay a VerticalStack.
ui::VerticalStack& PageStack(const RunningApp& running) {
  return static_cast<ui::VerticalStack&>(*running.Heading().Parent());
}

// The box of `element`'s widget inside its parent's.
QRect BoxOf(const RunningApp& running, const ui::Element& element) {
  // geometry() is relative to the parent widget, so it compares directly with the rect() of the
  // row or grid, which starts at (0, 0).
  return running.WidgetOf(element).geometry();
}

// The expected places are mostly chained from one child to the next, so the test does not depend
// on how wide the page makes the row. QRect::right() is the last pixel inside, hence the `+ 1`
// before each gap.
TEST(RowLayout, ChildrenGoLeftToRightFillersShareTheRestAndEachSitsAcrossAsPlaced) {
  RunningApp running(AppearanceChoice::Light);
  auto row = std::make_shared<ui::HorizontalStack>();
  row->SetValue(ui::HorizontalStack::Padding, ui::Thickness(5, 7));
  row->SetValue(ui::HorizontalStack::Spacing, 10);
  auto natural = Placed(Box(40, 100), Placement::Start, Placement::Fill);  // sets the height
  auto first = Placed(Box(20, 20), Placement::Fill, Placement::Start);
  auto second = Placed(Box(60, 20), Placement::Fill, Placement::Center);
  auto last = Placed(Box(30, 20), Placement::End, Placement::End);
  for (const auto& child : {natural, first, second, last}) row->Add(child);
  PageStack(running).Add(row);
  RunningApp::Settle();

  // Kept for the checks after the changes too, which rely on the row's width staying the same
  // while its children change.
  const QRect whole = running.WidgetOf(*row).rect();
  const QRect a = BoxOf(running, *natural), b = BoxOf(running, *first), c = BoxOf(running, *second),
              d = BoxOf(running, *last);
  // The tallest child, 100, plus the padding of 7 above and below gives 114.
  EXPECT_EQ(whole.height(), 100 + 2 * 7);
  EXPECT_EQ(a, QRect(5, 7, 40, 100));
  // Natural width, then the gap: 5 + 40 + 10 puts the first filler at 55.
  EXPECT_EQ(b.left(), a.right() + 1 + 10);
  EXPECT_EQ(c.left(), b.right() + 1 + 10);
  EXPECT_EQ(d.left(), c.right() + 1 + 10);
  EXPECT_EQ(d.right(), whole.right() - 5);
  EXPECT_EQ(d.width(), 30);
  // The fillers split what padding, gaps and the two natural widths (40 and 30) leave; an odd
  // remainder may make one of them a pixel wider.
  EXPECT_NEAR(b.width(), c.width(), 1);  // shared equally, whatever their natural widths
  // Across: start, centre, end.
  EXPECT_EQ(QPoint(b.top(), b.height()), QPoint(7, 20));
  // Centred in the 100 pixels inside the padding, the box of 20 starts at 7 + 40 = 47.
  EXPECT_EQ(c.center().y(), a.center().y());
  EXPECT_EQ(d.bottom(), a.bottom());

  // After showing: a filler turned natural, spacing, a child gone and one added.
  first->SetValue(ui::View::HorizontalPlacement, Placement::Start);
  row->SetValue(ui::HorizontalStack::Spacing, 2);
  // Removed while the row is on show; the checks below then find `added` directly after `second`,
  // one gap of 2 away.
  ASSERT_TRUE(row->Remove(*last));
  auto added = Box(25, 10);
  row->Add(added);
  RunningApp::Settle();
  const QRect b2 = BoxOf(running, *first), c2 = BoxOf(running, *second), e = BoxOf(running, *added);
  // No longer a filler, it falls back to the natural width of its box.
  EXPECT_EQ(b2.width(), 20);
  EXPECT_EQ(c2.left(), b2.right() + 1 + 2);
  EXPECT_EQ(e.left(), c2.right() + 1 + 2);
  EXPECT_EQ(e.right(), whole.right() - 5);  // the last filler; the removed one left no gap
  EXPECT_EQ(e.height(), 100);               // Fill across by default
}

// Center along the row has no free space of its own to centre in: `b` follows directly at x = 30,
// the width of `a`, with no spacing set.
TEST(RowLayout, WithNoFillerTheChildrenArePackedAtTheStart) {
  RunningApp running(AppearanceChoice::Light);
  auto row = std::make_shared<ui::HorizontalStack>();
  auto a = Placed(Box(30, 10), Placement::Start, Placement::Fill);
  auto b = Placed(Box(50, 10), Placement::Center, Placement::Fill);
  row->Add(a);
  row->Add(b);
  PageStack(running).Add(row);
  RunningApp::Settle();
  EXPECT_EQ(BoxOf(running, *a), QRect(0, 0, 30, 10));
  EXPECT_EQ(BoxOf(running, *b), QRect(30, 0, 50, 10));
}

TEST(GridLayout, TracksOfEachKindSpansSpacingAndPadding) {
  RunningApp running(AppearanceChoice::Light);
  auto grid = std::make_shared<ui::Grid>();
  // Across, the tracks are 60, then 50 (the widest child of the Auto column), and the rest is
  // split one to two between the Star columns.
  grid->SetColumns(
      {GridLength::Fixed(60), GridLength::Auto(), GridLength::Star(1), GridLength::Star(2)});
  grid->SetRows({GridLength::Auto(), GridLength::Fixed(30)});
  grid->SetValue(ui::Grid::ColumnSpacing, 8);
  grid->SetValue(ui::Grid::RowSpacing, 4);
  grid->SetValue(ui::Grid::Padding, ui::Thickness(6));
  auto fixed = Box(20, 40);
  auto tooWide = Box(100, 10);  // in a fixed column: kept within it
  auto automatic = Box(50, 10);
  auto one = Box(10, 10);
  auto two = Box(10, 10);
  auto spanning = Placed(Box(10, 10), Placement::Fill, Placement::Start);
  auto centred = Placed(Box(10, 10), Placement::Center, Placement::Center);
  grid->Add(fixed, 0, 0);
  grid->Add(tooWide, 1, 0);
  grid->Add(automatic, 0, 1);
  grid->Add(one, 0, 2);
  grid->Add(two, 0, 3);
  // The arguments are row, column, row span and column span: second row, third column, one row
  // high and two columns wide.
  grid->Add(spanning, 1, 2, 1, 2);
  grid->Add(centred, 1, 1);
  PageStack(running).Add(grid);
  RunningApp::Settle();

  const QRect whole = running.WidgetOf(*grid).rect();
  const QRect f = BoxOf(running, *fixed), w = BoxOf(running, *tooWide),
              a = BoxOf(running, *automatic), s1 = BoxOf(running, *one), s2 = BoxOf(running, *two),
              span = BoxOf(running, *spanning), c = BoxOf(running, *centred);
  // Fill stretches the box of 20 to the column's 60, while its height of 40 sets the Auto row.
  EXPECT_EQ(f, QRect(6, 6, 60, 40));
  EXPECT_EQ(w.width(), 60);
  EXPECT_EQ(w.top(), f.bottom() + 1 + 4);
  EXPECT_EQ(w.height(), 30);  // the fixed row
  EXPECT_EQ(a.left(), f.right() + 1 + 8);
  EXPECT_EQ(a.width(), 50);
  EXPECT_EQ(s1.left(), a.right() + 1 + 8);
  EXPECT_EQ(s2.left(), s1.right() + 1 + 8);
  EXPECT_EQ(s2.right(), whole.right() - 6);
  // Rounding the narrower column by a pixel counts twice here, hence the tolerance of 2.
  EXPECT_NEAR(s2.width(), 2 * s1.width(), 2);
  EXPECT_EQ(span.left(), s1.left());
  // A span covers the gap between its columns as well, so it ends where the second Star column
  // does.
  EXPECT_EQ(span.right(), s2.right());
  EXPECT_EQ(QPoint(span.top(), span.height()), QPoint(w.top(), 10));
  EXPECT_EQ(c.size(), QSize(10, 10));
  // Integer centres of boxes with different sizes can be a pixel apart.
  EXPECT_NEAR(c.center().x(), a.center().x(), 1);
  EXPECT_NEAR(c.center().y(), w.center().y(), 1);
}

TEST(GridLayout, ChangesAfterShowingAreLaidOutAgain) {
  RunningApp running(AppearanceChoice::Light);
  auto grid = std::make_shared<ui::Grid>();
  grid->SetColumns({GridLength::Fixed(40), GridLength::Fixed(40)});
  auto moving = Box(10, 10);
  auto other = Box(10, 10);
  grid->Add(moving, 0, 0);
  grid->Add(other, 0, 0);  // keeps the first column from being empty
  PageStack(running).Add(grid);
  RunningApp::Settle();
  ASSERT_EQ(BoxOf(running, *moving), QRect(0, 0, 40, 10));

  struct Step {
    const char* name;
    // A plain function pointer: the changes capture nothing and get the grid and the moving child
    // as arguments.
    void (*change)(ui::Grid&, ui::View&);
    QRect moving;
  };
  // The steps build on each other, so their order matters: each expected box includes the columns,
  // spacing and cell left by the steps before. Spacing of 6 moves the child from 40 to 46, and a
  // first column of 50 then moves it to 56.
  const Step steps[] = {
      {"moved to the second column", [](ui::Grid&, ui::View& v) { ui::Grid::SetCell(v, 0, 1); },
       QRect(40, 0, 40, 10)},
      {"spacing between columns",
       [](ui::Grid& g, ui::View&) { g.SetValue(ui::Grid::ColumnSpacing, 6); },
       QRect(46, 0, 40, 10)},
      {"wider columns",
       [](ui::Grid& g, ui::View&) { g.SetColumns({GridLength::Fixed(50), GridLength::Fixed(70)}); },
       QRect(56, 0, 70, 10)},
      {"one column left: the cell is brought within it",
       [](ui::Grid& g, ui::View&) { g.SetColumns({GridLength::Fixed(30)}); }, QRect(0, 0, 30, 10)},
      {"spanning two columns",
       [](ui::Grid& g, ui::View& v) {
         g.SetColumns({GridLength::Fixed(30), GridLength::Fixed(30)});
         // Both columns and the spacing still set from the earlier step: 30 + 6 + 30 = 66.
         ui::Grid::SetCell(v, 0, 0, 1, 2);
       },
       QRect(0, 0, 66, 10)},
      {"a second row, padding",
       [](ui::Grid& g, ui::View& v) {
         g.SetRows({GridLength::Fixed(20), GridLength::Fixed(20)});
         g.SetValue(ui::Grid::Padding, ui::Thickness(3));
         // Only the row changes, the span of two columns stays. Padding of 3 plus the first row's
         // 20 gives y = 23.
         v.SetValue(ui::Grid::Row, 1);
       },
       QRect(3, 23, 66, 20)},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(*grid, *moving);
    RunningApp::Settle();
    EXPECT_EQ(BoxOf(running, *moving), step.moving);
  }
}

// At the narrowest window a row and a grid of text cut nothing off: the labels wrap, the page
// grows and scrolls vertically only, as the welcome page does.
TEST(NarrowLayout, RowsAndGridsWrapTheirLabelsRatherThanCutThem) {
  QtPlatform::Settings settings = RunningApp::Embedded(AppearanceChoice::Light);
  // The size has to be in the settings before the app is constructed from them.
  settings.options.width = 200;
  settings.options.height = 400;
  RunningApp running(std::move(settings));
  ASSERT_EQ(running.launchStatus, 0);
  const auto label = [](const char* text) {
    auto l = std::make_shared<ui::Label>();
    l->SetValue(ui::Label::Text, text);
    return l;
  };
  auto row = std::make_shared<ui::HorizontalStack>();
  row->SetValue(ui::HorizontalStack::Spacing, 8);
  auto rowText = label("A label beside its switch, longer than the narrow line is wide");
  // With its default placement the label fills what the fixed box of 40 and the gap of 8 leave,
  // and must wrap there.
  row->Add(rowText);
  row->Add(Placed(Box(40, 20), Placement::Start, Placement::Center));
  auto grid = std::make_shared<ui::Grid>();
  // The name's column takes its natural width; the value gets only the rest, so it is the one to
  // wrap.
  grid->SetColumns({GridLength::Auto(), GridLength::Star()});
  grid->SetValue(ui::Grid::ColumnSpacing, 8);
  auto name = label("Name");
  auto value = label("A value that needs several lines at this width to be read whole");
  grid->Add(name, 0, 0);
  grid->Add(value, 0, 1);
  PageStack(running).Add(row);
  PageStack(running).Add(grid);
  RunningApp::Settle();

  auto& area = *qobject_cast<QScrollArea*>(&running.WidgetOf(*running.Page().GetContent()));
  EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
  EXPECT_TRUE(area.verticalScrollBar()->maximum() > 0);
  const int visibleWidth = area.viewport()->width();
  for (const ui::Element* element : {rowText.get(), name.get(), value.get()}) {
    auto& shown = *qobject_cast<QLabel*>(&running.WidgetOf(*element));
    SCOPED_TRACE(shown.text().toStdString());
    // Mapped through all the widgets between label and viewport, so the padding of the page and of
    // its stacks is counted. Only left and right are checked, since the page may scroll
    // vertically.
    const QRect box(shown.mapTo(area.viewport(), QPoint()), shown.size());
    EXPECT_GE(box.left(), 0);
    EXPECT_LE(box.right(), visibleWidth - 1);
    // A label too short for its text at the width it really got would lose its last lines.
    EXPECT_GE(shown.height(), shown.heightForWidth(shown.width()));  // every line shows
  }
}

}  // namespace
}  // namespace qh::host
