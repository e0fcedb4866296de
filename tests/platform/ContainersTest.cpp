// The containers and picture controls on the Qt host: what each draws where, in both
// appearances, how the reader and the keyboard reach it, and what assistive technology is told.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QEnterEvent>
#include <QTest>
#include <cmath>
#include <tuple>
#include <vector>

#include "framework/elements/Accessibility.h"
#include "framework/elements/Border.h"
#include "framework/elements/ColorBox.h"
#include "framework/elements/Frame.h"
#include "framework/elements/ImageButton.h"
#include "framework/elements/Label.h"
#include "framework/elements/PageIndicator.h"
#include "framework/elements/VerticalStack.h"
#include "platform/qt/views/ControlWidget.h"
#include "tests/platform/RunningApp.h"

namespace qh::host {
namespace {

using testing::RunningApp;

// The welcome page with `view` added at the bottom of its column, shown and laid out.
struct PageWith {
  RunningApp running;
  QWidget* widget = nullptr;

  PageWith(AppearanceChoice appearance, const std::shared_ptr<ui::View>& view)
      : running(appearance) {
    static_cast<ui::VerticalStack&>(*running.Heading().Parent()).Add(view);
    widget = &running.WidgetOf(*view);
    RunningApp::Settle();
  }
  ControlWidget& Control() const { return *dynamic_cast<ControlWidget*>(widget); }
  // The colour drawn where `property`'s part is; invalid when the part is not drawn now.
  QColor PartColor(const ui::BindableProperty& property) const {
    const std::optional<QPoint> at = Control().PartPoint(property);
    return at ? running.PixelOf(*widget, *at) : QColor();
  }
  QAccessibleInterface& Accessible() const {
    return *QAccessible::queryAccessibleInterface(widget);
  }
};

constexpr QRgb kSilver = 0xFFC8C8C8, kOnyx = 0xFF141414, kSteel = 0xFF6E6E6E;

// A label to hold, so that a container shows something.
std::shared_ptr<ui::Label> Note() {
  auto note = std::make_shared<ui::Label>();
  note->SetValue(ui::Label::Text, "Inside");
  return note;
}

TEST(ColorBoxOnQt, FillsWithTheThemesColourInEitherAppearance) {
  for (const auto& [appearance, expected] :
       {std::pair{AppearanceChoice::Light, kOnyx}, std::pair{AppearanceChoice::Dark, kSilver}}) {
    PageWith page(appearance, std::make_shared<ui::ColorBox>());
    EXPECT_EQ(page.PartColor(ui::VisualElement::BackgroundColor).rgba(), expected);
  }
}

// With no size asked it is a square of the default side; asked, it takes the size.
TEST(ColorBoxOnQt, TakesTheSizeItIsGivenOrTheDefaultSquare) {
  auto box = std::make_shared<ui::ColorBox>();
  box->SetValue(ui::View::HorizontalPlacement, ui::Placement::Start);
  PageWith page(AppearanceChoice::Light, box);
  EXPECT_EQ(page.widget->size(), QSize(40, 40));

  box->SetValue(ui::VisualElement::Height, 12.0);
  box->SetValue(ui::VisualElement::MinimumWidth, 90.0);
  RunningApp::Settle();
  EXPECT_EQ(page.widget->size(), QSize(90, 12));
  // A length that is no length asks for nothing; a huge one is capped, as on the web.
  for (double odd : {std::nan(""), HUGE_VAL, -3.0}) {
    box->SetValue(ui::VisualElement::Height, odd);
    box->SetValue(ui::VisualElement::MinimumWidth, odd);
    RunningApp::Settle();
    EXPECT_EQ(page.widget->size(), QSize(40, 40)) << odd;
  }
  box->SetValue(ui::VisualElement::Height, 1e300);
  box->SetValue(ui::VisualElement::MinimumWidth, 1e300);
  EXPECT_EQ(page.widget->minimumSize(), QSize(1000000, 1000000));
}

// Undescribed it is decoration a reader passes over; described, a graphic of that name.
TEST(ColorBoxOnQt, IsAGraphicOnlyWhenDescribed) {
  auto box = std::make_shared<ui::ColorBox>();
  PageWith page(AppearanceChoice::Light, box);
  EXPECT_TRUE(page.Accessible().state().invisible);

  box->SetValue(ui::Accessibility::Description, "Brand colour");
  EXPECT_EQ(page.Accessible().role(), QAccessible::Graphic);
  EXPECT_EQ(page.Accessible().text(QAccessible::Name), QStringLiteral("Brand colour"));
  EXPECT_FALSE(page.Accessible().state().invisible);
}

// The stroke is drawn in the theme's colour, in either appearance, and the content sits inside
// it, past its thickness and padding.
TEST(BorderAndFrameOnQt, DrawTheirOutlineInTheThemesColourAroundTheirContent) {
  struct Case {
    std::shared_ptr<ui::View> view;
    const ui::BindableProperty& stroke;
    AppearanceChoice appearance;
    QRgb expected;
  };
  const auto bordered = [] {
    auto border = std::make_shared<ui::Border>();
    border->SetValue(ui::Border::StrokeThickness, 3.0);
    border->SetValue(ui::Border::Padding, ui::Thickness(5));
    border->SetContent(Note());
    return border;
  };
  const auto framed = [] {
    auto frame = std::make_shared<ui::Frame>();
    frame->SetContent(Note());
    return frame;
  };
  const Case cases[] = {
      {bordered(), ui::Border::Stroke, AppearanceChoice::Light, kSilver},
      {bordered(), ui::Border::Stroke, AppearanceChoice::Dark, kSteel},
      {framed(), ui::Frame::BorderColor, AppearanceChoice::Light, kSilver},
      {framed(), ui::Frame::BorderColor, AppearanceChoice::Dark, kOnyx},
  };
  for (const Case& c : cases) {
    PageWith page(c.appearance, c.view);
    EXPECT_EQ(page.PartColor(c.stroke).rgba(), c.expected) << c.view->Type().name;
    const ui::Element& content = *c.view->ChildAt(c.view->ChildCount() - 1);
    const QWidget& inner = page.running.WidgetOf(content);
    EXPECT_EQ(inner.parentWidget(), page.widget);
    const int inset = c.view->Type().IsA(ui::Border::kType) ? 3 + 5 : 1 + 20;
    EXPECT_EQ(inner.geometry().top(), inset) << c.view->Type().name;
    EXPECT_TRUE(page.widget->rect().contains(inner.geometry()));
  }
}

// The theme's shadow is white in both appearances: on the light page it would not show, and
// is drawn dark; on the dark page it shows as it is.
TEST(BorderAndFrameOnQt, AFramesShadowShowsOnEitherPage) {
  for (const auto appearance : {AppearanceChoice::Light, AppearanceChoice::Dark}) {
    auto frame = std::make_shared<ui::Frame>();
    frame->SetContent(Note());
    frame->SetValue(ui::Frame::HasShadow, true);
    PageWith page(appearance, frame);
    const QColor pageColour = page.running.PixelOf(*page.widget->parentWidget(), QPoint(1, 1));
    // Below the outline, inside the shadow's room (offset 10, 10; radius 15).
    const QPoint under(page.widget->width() / 2, page.widget->height() - 12);
    const QColor shadow = page.running.PixelOf(*page.widget, under);
    EXPECT_GT(std::abs(shadow.lightness() - pageColour.lightness()), 20)
        << (appearance == AppearanceChoice::Light ? "light" : "dark");
    if (appearance == AppearanceChoice::Light) {
      EXPECT_LT(shadow.lightness(), pageColour.lightness());
    } else {
      EXPECT_GT(shadow.lightness(), pageColour.lightness());
    }

    frame->SetValue(ui::Frame::HasShadow, false);
    EXPECT_EQ(page.running.PixelOf(*page.widget,
                                   QPoint(page.widget->width() / 2, page.widget->height() - 1)),
              pageColour);
  }
}

// An image button with the welcome page's picture, described, counting its clicks.
struct PictureButtonOnPage {
  std::shared_ptr<ui::ImageButton> button = [] {
    auto button = std::make_shared<ui::ImageButton>();
    button->SetValue(ui::ImageButton::Source, ui::ImageSource::FromFile("lighthouse.svg"));
    button->SetValue(ui::Accessibility::Description, "Lighthouse");
    button->SetValue(ui::View::HorizontalPlacement, ui::Placement::Start);
    return button;
  }();
  PageWith page{AppearanceChoice::Light, button};
  int clicks = 0;
  ui::Subscription counting =
      button->Clicked.Subscribe([this](ui::Object&, const ui::EventArgs&) { ++clicks; });
};

// Mouse, Space, Return and Enter each click it once; disabled, none does.
TEST(ImageButtonOnQt, TheMouseAndTheKeyboardClickItOnceEach) {
  PictureButtonOnPage on;
  QWidget& widget = *on.page.widget;
  QTest::mouseClick(&widget, Qt::LeftButton);
  EXPECT_EQ(on.clicks, 1);
  widget.setFocus(Qt::TabFocusReason);
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    const int before = on.clicks;
    QTest::keyClick(&widget, key);
    EXPECT_EQ(on.clicks, before + 1) << key;
  }
  on.button->SetValue(ui::VisualElement::IsEnabled, false);
  EXPECT_EQ(on.button->CurrentState(), "Disabled");
  EXPECT_EQ(on.button->Get(ui::VisualElement::Opacity), 0.5);
  QTest::mouseClick(&widget, Qt::LeftButton);
  on.button->SendClicked();
  EXPECT_EQ(on.clicks, 4);
}

// The pointer over it enters the theme's PointerOver state, and leaving it, Normal again.
TEST(ImageButtonOnQt, ThePointerOverItEntersItsPointerOverState) {
  PictureButtonOnPage on;
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(on.page.widget, &enter);
  EXPECT_EQ(on.button->CurrentState(), "PointerOver");
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(on.page.widget, &leave);
  EXPECT_EQ(on.button->CurrentState(), "Normal");
}

// A push button named by its description, its picture no object of its own, pressed by its
// action; the picture is drawn, at half strength when disabled.
TEST(ImageButtonOnQt, IsANamedPushButtonThatShowsItsPicture) {
  PictureButtonOnPage on;
  QAccessibleInterface& accessible = on.page.Accessible();
  EXPECT_EQ(accessible.role(), QAccessible::Button);
  EXPECT_EQ(accessible.text(QAccessible::Name), QStringLiteral("Lighthouse"));
  EXPECT_EQ(accessible.childCount(), 0);
  EXPECT_TRUE(accessible.state().focusable);
  accessible.actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(QTest::qWaitFor([&] { return on.clicks == 1; }));

  const auto inkOf = [&] {
    const QImage image = on.page.widget->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
  };
  const int enabled = inkOf();
  EXPECT_LT(enabled, 200) << "the picture is drawn";
  on.button->SetValue(ui::VisualElement::IsEnabled, false);
  RunningApp::Settle();
  EXPECT_GT(inkOf(), enabled + 30) << "fainter when disabled";
}

// Its border, when it has one, in its colour.
TEST(ImageButtonOnQt, DrawsItsBorderInItsColour) {
  PictureButtonOnPage on;
  EXPECT_FALSE(on.page.Control().PartPoint(ui::ImageButton::BorderColor));  // the theme's: none
  on.button->SetValue(ui::ImageButton::BorderWidth, 3.0);
  on.button->SetValue(ui::ImageButton::BorderColor, ui::Color::FromRgb(0x123456));
  EXPECT_EQ(on.page.PartColor(ui::ImageButton::BorderColor).rgb(), 0xFF123456);
}

constexpr QRgb kMist = 0xFFE1E1E1;

// Five dots, the third current, in the theme's colours in either appearance.
TEST(PageIndicatorOnQt, DrawsItsDotsInTheThemesColours) {
  for (const auto& [appearance, dot, selected] :
       {std::tuple{AppearanceChoice::Light, kSilver, kOnyx},
        std::tuple{AppearanceChoice::Dark, kSteel, kMist}}) {
    auto pages = std::make_shared<ui::PageIndicator>();
    pages->SetValue(ui::PageIndicator::Count, 5);
    pages->SetValue(ui::PageIndicator::Position, 2);
    PageWith page(appearance, pages);
    EXPECT_EQ(page.PartColor(ui::PageIndicator::DotColor).rgba(), dot);
    EXPECT_EQ(page.PartColor(ui::PageIndicator::SelectedDotColor).rgba(), selected);
    EXPECT_EQ(*page.Control().PartPoint(ui::PageIndicator::SelectedDotColor), QPoint(40, 22));
  }
}

// A click on a dot and the arrow keys move it, each move told once; it is a slider to a
// reader, read as the page it shows.
TEST(PageIndicatorOnQt, TheReaderMovesItByDotOrKeyAndHearsThePage) {
  auto pages = std::make_shared<ui::PageIndicator>();
  pages->SetValue(ui::PageIndicator::Count, 4);
  pages->SetValue(ui::Accessibility::Description, "Photos");
  PageWith page(AppearanceChoice::Light, pages);
  std::vector<int> told;
  ui::Subscription telling = pages->PositionChanged.Subscribe(
      [&](ui::Object&, const ui::PositionChangedEventArgs& e) { told.push_back(e.position); });

  QTest::mouseClick(page.widget, Qt::LeftButton, {}, QPoint(16 * 2 + 8, 22));
  page.widget->setFocus(Qt::TabFocusReason);
  for (const Qt::Key key :
       {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Home, Qt::Key_End}) {
    QTest::keyClick(page.widget, key);
  }
  EXPECT_EQ(told, (std::vector<int>{2, 3, 2, 0, 3}));  // the second Right stays at the last

  QAccessibleInterface& accessible = page.Accessible();
  EXPECT_EQ(accessible.role(), QAccessible::Slider);
  EXPECT_EQ(accessible.text(QAccessible::Name), QStringLiteral("Photos"));
  EXPECT_EQ(accessible.text(QAccessible::Value), QStringLiteral("Page 4 of 4"));
  EXPECT_EQ(accessible.valueInterface()->currentValue().toInt(), 4);
  EXPECT_EQ(accessible.valueInterface()->maximumValue().toInt(), 4);
  // From 0, so that the last page is the whole range to a reader that takes value / width.
  EXPECT_EQ(accessible.valueInterface()->minimumValue().toInt(), 0);
  EXPECT_TRUE(accessible.state().focusable);
}

}  // namespace
}  // namespace qh::host
