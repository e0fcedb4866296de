// The containers and picture controls as the framework models them: their content, the values
// they refuse, their shadow, and the events they raise.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "framework/core/Errors.h"
#include "framework/elements/Border.h"
#include "framework/elements/ColorBox.h"
#include "framework/elements/ContentPage.h"
#include "framework/elements/Frame.h"
#include "framework/elements/ImageButton.h"
#include "framework/elements/Label.h"
#include "framework/elements/PageIndicator.h"
#include "framework/hosting/Application.h"
#include "framework/hosting/HostedTypes.h"
#include "framework/styling/Style.h"

namespace ui {
namespace {

// Lengths a stroke, a padding or a radius cannot be.
const double kBadLengths[] = {-1.0, std::nan(""), INFINITY};

TEST(Containers, BorderAndFrameHoldOneContentAndRefuseOneWithAnotherParent) {
  auto border = std::make_shared<Border>();
  auto frame = std::make_shared<Frame>();
  auto first = std::make_shared<Label>(), second = std::make_shared<Label>();
  border->SetContent(first);
  frame->SetContent(second);
  EXPECT_EQ(border->GetContent(), first);
  EXPECT_EQ(frame->GetContent(), second);
  EXPECT_THROW(border->SetContent(second), PropertyError);
  EXPECT_EQ(border->GetContent(), first);  // unchanged by the refusal

  // A frame's content is replaced without its shadow going.
  auto third = std::make_shared<Label>();
  frame->SetContent(third);
  EXPECT_EQ(frame->GetContent(), third);
  EXPECT_EQ(second->Parent(), nullptr);
  EXPECT_EQ(frame->GetShadow().Parent(), frame.get());
  frame->SetContent(nullptr);
  EXPECT_EQ(frame->GetContent(), nullptr);
  EXPECT_EQ(frame->ChildCount(), 1U);
}

TEST(Containers, LengthsThatCannotBeDrawnAreRefusedByName) {
  Border border;
  Frame frame;
  for (double bad : kBadLengths) {
    EXPECT_THROW(border.SetValue(Border::StrokeThickness, bad), PropertyError) << bad;
    EXPECT_THROW(border.SetValue(Border::Padding, Thickness(4, bad)), PropertyError) << bad;
    EXPECT_THROW(frame.SetValue(Frame::Padding, Thickness(bad)), PropertyError) << bad;
    EXPECT_THROW(RectangleShape{bad}, PropertyError) << bad;
    EXPECT_THROW(ImageButton().SetValue(ImageButton::BorderWidth, bad), PropertyError) << bad;
  }
  EXPECT_THROW(frame.SetValue(Frame::CornerRadius, NAN), PropertyError);
  EXPECT_THROW(ImageButton().SetValue(ImageButton::CornerRadius, -3), PropertyError);
  frame.SetValue(Frame::CornerRadius, -1.0f);  // none given: square corners
  EXPECT_EQ(border.Get(Border::StrokeThickness), 1.0);
  try {
    border.SetValue(Border::StrokeThickness, -2.0);
  } catch (const PropertyError& e) {
    EXPECT_STREQ(e.what(),
                 "Border.StrokeThickness takes a finite length of 0 or more, not -2.000000");
  }
}

TEST(Containers, ABordersCornersFollowItsShape) {
  Border border;
  EXPECT_EQ(border.CornerRadius(), 0.0);
  border.SetValue(Border::StrokeShape, std::make_shared<RectangleShape>(12.0));
  EXPECT_EQ(border.CornerRadius(), 12.0);
}

// A frame's shadow takes the implicit Shadow style once the frame joins a tree, and what shows
// the frame hears of each change of it once, as a change of the frame.
TEST(Containers, AFramesShadowIsStyledAndItsChangesAreTheFramesOnce) {
  Application app;
  auto resources = std::make_shared<ResourceDictionary>();
  auto style = std::make_shared<Style>(Shadow::kType);
  auto setter = std::make_shared<Setter>();
  setter->SetProperty(Shadow::Radius);
  setter->SetValue(Value(15.0f));
  style->Setters().Add(setter);
  AddImplicitStyle(*resources, style);
  app.SetResources(resources);

  auto frame = std::make_shared<Frame>();
  int radiusChanges = 0;
  Subscription counting =
      frame->PropertyChanged.Subscribe([&](Object&, const PropertyChangedArgs& e) {
        radiusChanges += &e.property == &Shadow::Radius;
      });
  auto page = std::make_shared<ContentPage>();
  page->SetContent(frame);
  app.SetMainPage(page);
  EXPECT_EQ(frame->GetShadow().Get(Shadow::Radius), 15.0f);
  EXPECT_EQ(radiusChanges, 1);
  frame->GetShadow().SetValue(Shadow::Radius, 15.0f);  // the same value: no change
  EXPECT_EQ(radiusChanges, 1);
  frame->GetShadow().SetValue(Shadow::Radius, 3.0f);
  EXPECT_EQ(radiusChanges, 2);
}

// A shadow drawn in a colour too close to what it falls on is drawn black or white instead.
TEST(Containers, AShadowThatWouldNotShowIsDrawnInAColourThatDoes) {
  Shadow shadow;
  EXPECT_EQ(shadow.ColorOver(nullptr), Colors::Black);  // no colour given
  shadow.SetValue(Shadow::Color, Colors::White);
  EXPECT_EQ(shadow.ColorOver(Colors::White.get()), Colors::Black);
  EXPECT_EQ(shadow.ColorOver(Color::FromRgb(0x1F1F1F).get()), Colors::White);
  EXPECT_EQ(shadow.ColorOver(nullptr), Colors::White);
  shadow.SetValue(Shadow::Color, Colors::Black);
  EXPECT_EQ(shadow.ColorOver(Colors::Black.get()), Colors::White);

  shadow.SetValue(Shadow::Opacity, NAN);
  shadow.SetValue(Shadow::Radius, -4.0f);
  EXPECT_EQ(shadow.DrawnOpacity(), 0.0);
  EXPECT_EQ(shadow.DrawnRadius(), 0.0);
}

// Each click raises Clicked once; a disabled button raises nothing.
TEST(Containers, AnImageButtonRaisesClickedOncePerClickWhileEnabled) {
  ImageButton button;
  int clicks = 0;
  Subscription counting = button.Clicked.Subscribe([&](Object&, const EventArgs&) { ++clicks; });
  button.SendClicked();
  EXPECT_EQ(clicks, 1);
  button.SetValue(VisualElement::IsEnabled, false);
  button.SendClicked();
  EXPECT_EQ(clicks, 1);
}

// The position shown is clamped into the dots there are; each change of it, from the position
// or from the count, is told once with the new position, and a negative count is refused.
TEST(Containers, APageIndicatorClampsItsPositionAndTellsEachChangeOnce) {
  PageIndicator pages;
  std::vector<std::int32_t> told;
  Subscription telling = pages.PositionChanged.Subscribe(
      [&](Object&, const PositionChangedEventArgs& e) { told.push_back(e.position); });
  pages.SetValue(PageIndicator::Count, 5);
  EXPECT_EQ(pages.PositionText(), "Page 1 of 5");
  struct Step {
    const Property<PageIndicator, std::int32_t>& property;
    std::int32_t value, shown;
  };
  const Step steps[] = {
      {PageIndicator::Position, 2, 2}, {PageIndicator::Position, 2, 2},
      {PageIndicator::Position, 9, 4}, {PageIndicator::Position, -3, 0},
      {PageIndicator::Position, 3, 3}, {PageIndicator::Count, 2, 1},
      {PageIndicator::Count, 0, 0},    {PageIndicator::Count, 9, 3},
  };
  for (const Step& step : steps) {
    pages.SetValue(step.property, step.value);
    EXPECT_EQ(pages.ShownPosition(), step.shown) << step.property.Name() << " " << step.value;
  }
  EXPECT_EQ(told, (std::vector<std::int32_t>{2, 4, 0, 3, 1, 0, 3}));
  EXPECT_EQ(pages.PositionText(), "Page 4 of 9");

  EXPECT_THROW(pages.SetValue(PageIndicator::Count, -1), PropertyError);
  EXPECT_EQ(pages.Get(PageIndicator::Count), 9);
  pages.SetValue(PageIndicator::Count, 0);
  EXPECT_EQ(pages.PositionText(), "No pages");

  // The reader's moves are clamped too; disabled, it does not move.
  pages.SetValue(PageIndicator::Count, 3);
  pages.SendPosition(7);
  EXPECT_EQ(pages.ShownPosition(), 2);
  pages.SetValue(VisualElement::IsEnabled, false);
  pages.SendPosition(0);
  EXPECT_EQ(pages.ShownPosition(), 2);
}

TEST(Containers, AColorBoxIsNamedByItsDescription) {
  ColorBox box;
  box.SetValue(Accessibility::Description, "Brand colour");
  box.SetValue(Accessibility::Hint, "The colour of the brand");
  const AccessibleTexts texts = AccessibleTextsOf(box);
  EXPECT_EQ(texts.name, "Brand colour");
  EXPECT_EQ(texts.description, "The colour of the brand");
}

}  // namespace
}  // namespace ui
