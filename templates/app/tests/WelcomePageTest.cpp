// The welcome page as the app builds it, on a platform without a screen: its parts, found by
// what a reader finds them by, and its counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "framework/elements/Image.h"
#include "framework/elements/Label.h"
#include "framework/elements/ScrollView.h"
#include "framework/elements/TreeSearch.h"
#include "framework/elements/VerticalStack.h"
#include "framework/hosting/Platform.h"
#include "framework/hosting/Window.h"
#include "pages/WelcomePage.h"
#include "platform/headless/HeadlessPlatform.h"

namespace qh {
namespace {

// The app launched through its delegate, as the program does.
struct LaunchedApp {
  ui::HeadlessPlatform platform;
  // Members initialise in declaration order, so the platform exists before the launch runs; with
  // the two swapped, the launch would start with no platform to show its window on.
  int exitStatus = ui::ApplicationMain({}, nullptr, AppDelegate::kType);

  WelcomePage& Page() const {
    // Needs a launch that showed a window: both pointers are dereferenced unchecked, and a page of
    // another class makes the cast throw std::bad_cast. The tests therefore assert a zero exit
    // status before calling it.
    return dynamic_cast<WelcomePage&>(*platform.ShownWindow()->VisiblePage());
  }
};

ui::Label* LabelShowing(WelcomePage& page, std::string_view text) {
  // Matches the whole text exactly and yields null when no label shows it, which the caller has to
  // check.
  return ui::FindFirst<ui::Label>(
      page, [text](const ui::Label& l) { return l.Get(ui::Label::Text) == text; });
}

TEST(WelcomePage, HoldsItsPartsInOrder) {
  LaunchedApp app;
  ASSERT_EQ(app.exitStatus, 0);
  WelcomePage& page = app.Page();
  auto* counter =
      dynamic_cast<ui::Button*>(page.GetNameScope()->FindByName(WelcomePage::kCounterName));
  // An image without a source is passed over before its file name is read.
  auto* picture = ui::FindFirst<ui::Image>(page, [](const ui::Image& image) {
    const auto source = image.Get(ui::Image::Source);
    return source && source->File() == WelcomePage::kPictureFile;
  });
  ui::Label* heading = LabelShowing(page, WelcomePage::kHeading);
  ui::Label* subheading = LabelShowing(page, WelcomePage::kSubheading);
  auto* scroll = ui::FindFirst<ui::ScrollView>(page);
  ASSERT_TRUE(counter && picture && heading && subheading && scroll);
  auto* column = dynamic_cast<ui::VerticalStack*>(scroll->GetContent().get());
  ASSERT_NE(column, nullptr);
  std::vector<ui::Element*> shown;
  for (std::size_t i = 0; i < column->ChildCount(); ++i) shown.push_back(column->ChildAt(i));
  // Compares addresses, so an extra, missing, moved or replaced child of the column fails here.
  EXPECT_EQ(shown, (std::vector<ui::Element*>{picture, heading, subheading, counter}));
  EXPECT_EQ(counter->GetText(), WelcomePage::kCounterText);
}

TEST(WelcomePage, CountsEachTapAndSaysSo) {
  LaunchedApp app;
  ASSERT_EQ(app.exitStatus, 0);
  ui::Button& counter = app.Page().CounterButton();
  // Only the first caption is singular. The list serves twice, as the button's text after each tap
  // and as the complete record of announcements, so one tap must announce exactly once and in the
  // same words.
  const std::vector<std::string> captions = {"Pressed 1 time", "Pressed 2 times",
                                             "Pressed 3 times"};
  for (const std::string& caption : captions) {
    app.platform.Click(counter);
    EXPECT_EQ(counter.GetText(), caption);
  }
  EXPECT_EQ(app.Page().TapCount(), 3);
  EXPECT_EQ(app.platform.Announcements(), captions);
}

}  // namespace
}  // namespace qh
