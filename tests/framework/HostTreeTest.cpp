// The host algorithm both platforms run, on nodes that only record what was done to them.

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/elements/Accessibility.h"
#include "framework/elements/Grid.h"
#include "framework/elements/HorizontalStack.h"
#include "framework/elements/Label.h"
#include "framework/elements/ScrollView.h"
#include "framework/elements/ShellItem.h"
#include "framework/elements/Switch.h"
#include "framework/elements/VerticalStack.h"
#include "framework/hosting/HostTree.h"
#include "framework/hosting/HostedTypes.h"
#include "tests/common/UnhostedView.h"

namespace {

struct Record {
  std::string type;
  std::vector<std::shared_ptr<Record>> children;
  std::string text;
  int textMaps = 0;
  int otherMaps = 0;
  bool removed = false;
  bool insertedLater = false;
  int placements = 0;  // times its parent put it in place
};
using Node = std::shared_ptr<Record>;

class RecordingHost;

class RecordingHandler {
 public:
  using Host = RecordingHost;
  using MapFunction = void (*)(ui::Element&, Record&, RecordingHost&);

  std::span<const ui::PropertyMapping<MapFunction>> Mappings() const;
  void InsertChild(ui::Element&, Node& node, std::size_t index, ui::Element&,
                   Node& childNode) const {
    ++childNode->placements;
    if (index < node->children.size() && node->children[index] == childNode) return;
    node->children.insert(node->children.begin() + static_cast<std::ptrdiff_t>(index), childNode);
  }
  static void Apply(MapFunction map, ui::Element& element, Node& node, RecordingHost& host) {
    map(element, *node, host);
  }
  static void Remove(Node& node) {
    if (node) node->removed = true;
  }
  static Node None() { return nullptr; }
};

void MapText(ui::Element& element, Record& record, RecordingHost&) {
  if (element.Type().IsA(ui::Label::kType)) record.text = element.Get(ui::Label::Text);
  ++record.textMaps;
}
void MapOther(ui::Element&, Record& record, RecordingHost&) {
  ++record.otherMaps;
}

constexpr ui::PropertyMapping<RecordingHandler::MapFunction> kMappings[] = {
    {&ui::Label::Text, &MapText},
    {&ui::Label::FontSize, &MapOther},
    {&ui::Label::TextColor, &MapOther},
};

std::span<const ui::PropertyMapping<RecordingHandler::MapFunction>> RecordingHandler::Mappings()
    const {
  return kMappings;
}

// One recording handler per hosted type, as a platform has.
template <const ui::TypeInfo* Type>
struct RecordingHandlerOf final : RecordingHandler {
  static constexpr const ui::TypeInfo* kShows = Type;
};

class RecordingHost final : public ui::HostTree<Node, RecordingHandler> {
 public:
  RecordingHost()
      : RecordingHost(ui::HandlerRowsForEachHostedType<RecordingHandler, RecordingHandlerOf>()) {}
  explicit RecordingHost(std::span<const ui::HandlerRow<RecordingHandler>> handlers)
      : HostTree("recording host", handlers,
                 [this](const std::exception& e) { failures.emplace_back(e.what()); }) {}

  std::vector<std::string> failures;

 protected:
  Node Make(const RecordingHandler&, ui::Element& element, const Node&) override {
    auto record = std::make_shared<Record>();
    record->type = element.Type().name;
    return record;
  }
  void Inserted(Node& childNode) override { childNode->insertedLater = true; }
};

std::shared_ptr<ui::Label> MakeLabel(std::string_view text) {
  auto label = std::make_shared<ui::Label>();
  label->SetValue(ui::Label::Text, text);
  return label;
}

TEST(HostTree, ShowsATreeAndRunsEachMappingOnceAtFirst) {
  RecordingHost host;
  auto stack = std::make_shared<ui::VerticalStack>();
  stack->Add(MakeLabel("one"));
  stack->Add(MakeLabel("two"));
  Node root = host.Show(*stack, nullptr);

  ASSERT_EQ(root->children.size(), 2U);
  EXPECT_EQ(root->children[1]->text, "two");
  // MapOther is named twice in the table and still runs once.
  EXPECT_EQ(root->children[0]->textMaps, 1);
  EXPECT_EQ(root->children[0]->otherMaps, 1);
  EXPECT_EQ(host.ViewCount(), 3U);
  EXPECT_EQ(host.NodeFor(*stack->ChildAt(1)), root->children[1]);
}

TEST(HostTree, AChangeRunsOnlyWhatItsPropertyNames) {
  RecordingHost host;
  auto label = MakeLabel("before");
  Node node = host.Show(*label, nullptr);
  label->SetValue(ui::Label::Text, "after");
  label->SetValue(ui::Label::FontSize, 30);
  label->SetValue(ui::Accessibility::HeadingLevel, ui::HeadingLevel::Level2);  // named by no row

  EXPECT_EQ(node->text, "after");
  EXPECT_EQ(node->textMaps, 2);
  EXPECT_EQ(node->otherMaps, 2);
}

TEST(HostTree, ChildrenAddedLaterTakeTheirPlaceEvenWhileTheRecordsGrow) {
  RecordingHost host;
  auto stack = std::make_shared<ui::VerticalStack>();
  Node root = host.Show(*stack, nullptr);
  // Enough records to make the host's map grow while a child's parent is being looked at.
  for (int i = 0; i < 200; ++i) {
    auto inner = std::make_shared<ui::VerticalStack>();
    inner->Add(MakeLabel(std::to_string(i)));
    stack->Add(inner);
  }
  ASSERT_EQ(root->children.size(), 200U);
  EXPECT_TRUE(root->children[199]->insertedLater);
  EXPECT_EQ(root->children[199]->children[0]->text, "199");
  EXPECT_EQ(host.ViewCount(), 401U);
}

// A child's cell or placement is its container's to show: a change to one places the child
// again, in a container that places by it, and nowhere else.
TEST(HostTree, AChangeToWhatAChildCarriesForItsContainerPlacesItAgain) {
  RecordingHost host;
  auto grid = std::make_shared<ui::Grid>();
  auto row = std::make_shared<ui::HorizontalStack>();
  auto column = std::make_shared<ui::VerticalStack>();
  auto inGrid = MakeLabel("cell");
  auto inRow = MakeLabel("row");
  auto inColumn = MakeLabel("column");
  grid->Add(inGrid, 0, 0);
  row->Add(inRow);
  column->Add(inColumn);
  Node gridNode = host.Show(*grid, nullptr);
  host.Show(*row, nullptr);
  host.Show(*column, nullptr);
  const Node cell = host.NodeFor(*inGrid);
  const Node inRowNode = host.NodeFor(*inRow);
  const Node inColumnNode = host.NodeFor(*inColumn);
  ASSERT_EQ(cell->placements, 1);

  ui::Grid::SetCell(*inGrid, 1, 2, 1, 2);  // three values change: placed three times
  inGrid->SetValue(ui::View::VerticalPlacement, ui::Placement::End);
  inGrid->SetValue(ui::Label::FontSize, 20);  // the label's own: not its cell
  inRow->SetValue(ui::View::VerticalPlacement, ui::Placement::Center);
  inRow->SetValue(ui::Grid::Row, 3);  // a row places by no cell
  inColumn->SetValue(ui::View::VerticalPlacement, ui::Placement::Center);

  EXPECT_EQ(cell->placements, 5);
  EXPECT_EQ(inRowNode->placements, 2);
  EXPECT_EQ(inColumnNode->placements, 1);
  EXPECT_EQ(gridNode->children.size(), 1U);
}

// One rule for both platforms: an element that goes takes its subtree's records with it, and a
// removed child's node leaves the page.
TEST(HostTree, ASubtreeIsForgottenWholeWhenItsRootGoesOrLeaves) {
  RecordingHost host;
  auto page = std::make_shared<ui::VerticalStack>();
  auto column = std::make_shared<ui::VerticalStack>();
  auto label = MakeLabel("deep");
  column->Add(label);
  page->Add(column);
  Node root = host.Show(*page, nullptr);
  ASSERT_EQ(host.ViewCount(), 3U);

  ASSERT_TRUE(page->Remove(*column));
  EXPECT_TRUE(root->children[0]->removed);
  EXPECT_EQ(host.ViewCount(), 1U);
  EXPECT_EQ(host.NodeFor(*label), nullptr);
  label->SetValue(ui::Label::Text, "ignored");  // no record, no mapping
  EXPECT_EQ(root->children[0]->children[0]->text, "deep");

  page->Add(column);  // shown again, as new
  EXPECT_EQ(host.ViewCount(), 3U);
  column.reset();
  label.reset();
  // Told after the host: by then the children, still alive, have no records left either.
  std::size_t whileGoing = 99;
  auto watch = page->Destroying.Subscribe(
      [&](ui::Object&, const ui::EventArgs&) { whileGoing = host.ViewCount(); });
  page.reset();
  EXPECT_EQ(whileGoing, 0U);
  EXPECT_EQ(host.ViewCount(), 0U);
}

TEST(HostTree, ATypeNoHandlerShowsIsRefusedByNameAndATypeItsParentDrawsIsSkipped) {
  RecordingHost host;
  auto unhosted = std::make_shared<fixture::UnhostedView>();
  try {
    host.Show(*unhosted, nullptr);
    FAIL() << "a view was shown without a handler";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(),
                 "the recording host cannot show a UnhostedView: no handler shows that type");
  }

  auto stack = std::make_shared<ui::VerticalStack>();
  Node root = host.Show(*stack, nullptr);
  EXPECT_THROW(stack->Add(std::make_shared<fixture::UnhostedView>()), std::logic_error);

  auto item = std::make_shared<ui::ShellItem>();
  EXPECT_THROW(host.Show(*item, nullptr), std::logic_error);  // only its parent draws it
}

// A program that names the kinds of element its pages have links only their handlers; a kind
// the hosts show but the program left out is refused, and the message says where to add it.
TEST(HostTree, AProgramShowsTheKindsItNamesAndRefusesAnotherSayingWhy) {
  RecordingHost host(
      ui::SomeHandlerRowsOf<RecordingHandler, RecordingHandlerOf<&ui::VerticalStack::kType>,
                            RecordingHandlerOf<&ui::Label::kType>>());
  auto stack = std::make_shared<ui::VerticalStack>();
  stack->Add(MakeLabel("one"));
  Node root = host.Show(*stack, nullptr);
  ASSERT_EQ(root->children.size(), 1U);
  try {
    stack->Add(std::make_shared<ui::Switch>());
    FAIL() << "a kind the program left out was shown";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(),
                 "the recording host cannot show a Switch: this program was built without its "
                 "view (VIEWS of quillharbor_add_app)");
  }
  EXPECT_THROW(stack->Add(std::make_shared<fixture::UnhostedView>()), std::logic_error);

  // A program that handed its host no table at all is told so at once.
  try {
    RecordingHost none{std::span<const ui::HandlerRow<RecordingHandler>>()};
    FAIL() << "a host was made without handlers";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "the recording host was given no handlers");
  }
}

TEST(HostTree, APlatformFailureIsReportedNotThrownThroughTheEventLoop) {
  RecordingHost host;
  host.Guard([] { throw std::runtime_error("the widget went"); });
  EXPECT_EQ(host.failures, std::vector<std::string>{"the widget went"});
}

}  // namespace
