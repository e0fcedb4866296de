// The host keeps the widgets in step with the element tree: property by property, and as
// children come and go. The lifetime cases also run under AddressSanitizer.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <cmath>
#include <set>

#include "framework/elements/ContentPage.h"
#include "framework/elements/Image.h"
#include "framework/elements/Label.h"
#include "framework/elements/VerticalStack.h"
#include "tests/common/UnhostedView.h"
#include "tests/platform/RunningApp.h"

namespace qh::host {
namespace {

using testing::RunningApp;

ui::VerticalStack& Stack(const RunningApp& running) {
  return static_cast<ui::VerticalStack&>(*running.Heading().Parent());
}

QBoxLayout& LayoutOf(const RunningApp& running, const ui::Element& element) {
  return *qobject_cast<QBoxLayout*>(running.WidgetOf(element).layout());
}

// Lets deferred deletions run.
void DrainDeletions() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  RunningApp::Settle();
}

TEST(HostMapping, ACaptionChangeSetsTheTextAndTheNameAndNothingElse) {
  RunningApp running(AppearanceChoice::Light);
  QPushButton& button = running.CounterWidget();
  QFont marker = button.font();
  marker.setPixelSize(31);
  button.setFont(marker);  // a font the host would overwrite if it re-applied the font
  button.setToolTip(QStringLiteral("untouched"));

  running.Page().CounterButton().SetText("Something else");
  EXPECT_EQ(RunningApp::AccessibleName(button), QStringLiteral("Something else"));
  EXPECT_EQ(button.font().pixelSize(), 31);
  EXPECT_EQ(button.toolTip(), QStringLiteral("untouched"));

  // A font size change does reach the font.
  running.Page().CounterButton().SetValue(ui::Button::FontSize, 20);
  EXPECT_EQ(button.font().pixelSize(), 20);
}

// Counts the layout requests a widget receives.
class LayoutRequests : public QObject {
 public:
  explicit LayoutRequests(QWidget& widget) { widget.installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest) ++count;
    return false;
  }
};

// A count that ticks repaints the counter alone: a counter that fills its column keeps the
// column's width whatever its caption, so the page is not laid out again. One placed by its
// caption's width is.
TEST(HostMapping, ACaptionChangeLaysThePageOutAgainOnlyWhenTheCounterIsAsWideAsItsCaption) {
  for (const auto& [placement, laidOut] :
       {std::pair{ui::Placement::Fill, false}, std::pair{ui::Placement::Start, true}}) {
    RunningApp running(AppearanceChoice::Light);
    ui::Button& counter = running.Page().CounterButton();
    counter.SetValue(ui::View::HorizontalPlacement, placement);
    RunningApp::Settle();
    QPushButton& button = running.CounterWidget();
    const int width = button.width();
    LayoutRequests requests(*button.parentWidget());

    counter.SetText("Pressed a great many times, more than this line can hold");
    RunningApp::Settle();
    EXPECT_EQ(requests.count > 0, laidOut)
        << (laidOut ? "as wide as its caption" : "filling its column");
    EXPECT_EQ(button.width() != width, laidOut)
        << (laidOut ? "as wide as its caption" : "filling its column");
  }
}

TEST(HostMapping, ChildrenAddedAndRemovedLaterReachTheWidgets) {
  RunningApp running(AppearanceChoice::Light);
  ui::VerticalStack& stack = Stack(running);
  const std::size_t viewsBefore = running.platform.Host()->ViewCount();

  auto note = std::make_shared<ui::Label>();
  note->SetValue(ui::Label::Text, "A note added later");
  stack.Add(note);
  auto* noteWidget = qobject_cast<QLabel*>(&running.WidgetOf(*note));
  ASSERT_NE(noteWidget, nullptr);
  EXPECT_EQ(noteWidget->text(), QStringLiteral("A note added later"));
  // The last child, before the stretch.
  const int last = static_cast<int>(stack.ChildCount()) - 1;
  EXPECT_EQ(LayoutOf(running, stack).indexOf(noteWidget), last);
  EXPECT_EQ(running.platform.Host()->ViewCount(), viewsBefore + 1);
  // It is themed like every label: the implicit style reached it when it joined the tree.
  EXPECT_EQ(noteWidget->font().family(), QStringLiteral("Lato"));

  // Its placement reaches the layout when it changes.
  note->SetValue(ui::View::HorizontalPlacement, ui::Placement::End);
  QLayoutItem* item = LayoutOf(running, stack).itemAt(last);
  EXPECT_EQ(item->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

  QPointer<QWidget> gone = noteWidget;
  EXPECT_TRUE(stack.Remove(*note));
  EXPECT_EQ(running.platform.Host()->WidgetFor(*note), nullptr);
  EXPECT_EQ(LayoutOf(running, stack).indexOf(gone), -1);
  DrainDeletions();
  EXPECT_TRUE(gone.isNull());
  EXPECT_EQ(running.platform.Host()->ViewCount(), viewsBefore);
}

TEST(HostMapping, AnElementTypeTheQtHostCannotShowIsRefusedByName) {
  RunningApp running(AppearanceChoice::Light);
  try {
    Stack(running).Add(std::make_shared<fixture::UnhostedView>());
    FAIL() << "a view was added without a widget";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "the Qt host cannot show a UnhostedView: no handler shows that type");
  }
}

TEST(HostMapping, AReplacedContentReplacesItsWidget) {
  RunningApp running(AppearanceChoice::Dark);
  WelcomePage& page = running.Page();
  auto* area = qobject_cast<QScrollArea*>(&running.WidgetOf(*page.GetContent()));
  ASSERT_NE(area, nullptr);
  QPointer<QWidget> oldPage = running.platform.Host()->WidgetFor(page);
  ASSERT_TRUE(oldPage);
  const std::shared_ptr<ui::View> oldContent = page.GetContent();  // kept, to ask about it
  ui::Element& heading = running.Heading();
  QPointer<QWidget> oldArea = area;

  auto replacement = std::make_shared<ui::Label>();
  replacement->SetValue(ui::Label::Text, "Replaced");
  page.SetContent(replacement);
  auto* shown = qobject_cast<QLabel*>(running.platform.Host()->WidgetFor(*replacement));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->parentWidget(), oldPage.data());
  EXPECT_EQ(oldPage->layout()->indexOf(shown), 0);
  EXPECT_EQ(oldPage->layout()->count(), 1);
  DrainDeletions();
  EXPECT_TRUE(oldArea.isNull());
  EXPECT_EQ(running.platform.Host()->WidgetFor(heading), nullptr);
  EXPECT_EQ(oldContent->Parent(), nullptr);
}

TEST(HostMapping, TheHostForgetsAnElementThatGoes) {
  RunningApp running(AppearanceChoice::Light);
  ui::VerticalStack& stack = Stack(running);
  auto note = std::make_shared<ui::Label>();
  stack.Add(note);
  QPointer<QWidget> widget = running.platform.Host()->WidgetFor(*note);
  const ui::Element* address = note.get();
  stack.Remove(*note);
  note.reset();  // the element is gone while its widget waits for deletion
  EXPECT_EQ(running.platform.Host()->WidgetFor(*address), nullptr);

  // A click that reaches a removed button's widget after its element went does nothing.
  auto extra = std::make_shared<ui::Button>();
  stack.Add(extra);
  QPointer<QWidget> extraWidget = running.platform.Host()->WidgetFor(*extra);
  stack.Remove(*extra);
  extra.reset();
  ASSERT_TRUE(extraWidget);
  QTest::mouseClick(extraWidget, Qt::LeftButton);
  DrainDeletions();
  EXPECT_TRUE(widget.isNull());
  EXPECT_TRUE(extraWidget.isNull());
}

// An '&' in a caption is a character, measured as it is drawn: "Save & close" is not cut.
TEST(HostMapping, AnAmpersandInACaptionIsMeasuredAsDrawn) {
  RunningApp running(AppearanceChoice::Light);
  QPushButton& button = running.CounterWidget();
  running.Page().CounterButton().SetText("Save & close");
  EXPECT_GE(button.sizeHint().width(),
            QFontMetrics(button.font()).horizontalAdvance(QStringLiteral("Save & close")));
  EXPECT_EQ(RunningApp::AccessibleName(button), QStringLiteral("Save & close"));
}

// A picture's height that is no length asks for nothing: the picture keeps its natural height
// rather than a height made of the number.
TEST(HostMapping, APictureHeightThatIsNoLengthAsksForNothing) {
  RunningApp running(AppearanceChoice::Light);
  QWidget& picture = running.WidgetOf(running.Picture());
  for (double odd : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
    running.Picture().SetValue(ui::VisualElement::Height, 40.0);
    ASSERT_EQ(picture.maximumHeight(), 40);
    running.Picture().SetValue(ui::VisualElement::Height, odd);
    EXPECT_EQ(picture.maximumHeight(), QWIDGETSIZE_MAX) << odd;
    EXPECT_EQ(picture.minimumHeight(), 0) << odd;
  }
}

// A picture whose source is cleared shows nothing, as on the web.
TEST(HostMapping, AClearedPictureSourceShowsNothing) {
  RunningApp running(AppearanceChoice::Light);
  QWidget& picture = running.WidgetOf(running.Picture());
  const auto colours = [&picture] {
    const QImage image = picture.grab().toImage();
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3) {
      for (int x = 0; x < image.width(); x += 3) seen.insert(image.pixel(x, y));
    }
    return seen.size();
  };
  ASSERT_GT(colours(), 1);  // the lighthouse
  running.Picture().SetValue(ui::Image::Source, std::shared_ptr<ui::ImageSource>());
  RunningApp::Settle();
  EXPECT_EQ(colours(), 1);  // the page's background only
}

// The host goes before the tree it shows (the application is kept by someone else): changes
// to that tree afterwards reach no widget and no host, and the tree works on.
TEST(HostMapping, AHostThatGoesFirstLeavesTheTreeUsable) {
  std::shared_ptr<ui::Application> app;
  ui::VerticalStack* shown = nullptr;
  {
    RunningApp running(AppearanceChoice::Light);
    app = running.platform.Delegate()->GetApplication();
    shown = &Stack(running);
    ASSERT_NE(running.platform.Host()->WidgetFor(*shown), nullptr);  // followed by the host
  }
  const std::size_t children = shown->ChildCount();
  shown->SetValue(ui::VerticalStack::Spacing, 4);
  auto added = std::make_shared<ui::Label>();
  shown->Add(added);
  EXPECT_EQ(shown->ChildCount(), children + 1);
  EXPECT_TRUE(shown->Remove(*added));
  EXPECT_EQ(shown->ChildCount(), children);
  EXPECT_EQ(shown->Get(ui::VerticalStack::Spacing), 4);
  app.reset();
}

}  // namespace
}  // namespace qh::host
