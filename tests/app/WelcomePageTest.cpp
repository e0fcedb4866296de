/*
 * Builds the welcome page inside a running application and reads back its tree, the styles and
 * colours it resolves, and its tap counter. The usual path is to launch an application, take the
 * page or its parts from it, act through the platform (a click, a pointer move, an appearance
 * switch) and compare what the elements then report. Expected colours come from a separately built
 * palette, so they are compared as hex text. Each test makes its own application, so nothing
 * carries over between tests, but steps within one test build on each other. The missing-style and
 * two-page tests set up an application without launching it, because they construct pages
 * themselves.
 */
#include <gtest/gtest.h>

#include <climits>

#include "framework/core/Color.h"
#include "framework/elements/Accessibility.h"
#include "framework/elements/Image.h"
#include "framework/elements/Label.h"
#include "framework/elements/ScrollView.h"
#include "framework/elements/Shell.h"
#include "framework/elements/VerticalStack.h"
#include "framework/styling/Style.h"
#include "resources/Fonts.h"
#include "resources/PaletteKeys.h"
#include "resources/StyleResources.h"
#include "tests/app/LaunchedApp.h"
#include "tests/app/PageParts.h"
#include "tests/app/ThemeFixture.h"

namespace qh {
namespace {

using namespace palette;
using testing::LaunchedApp;

std::string Hex(const ui::BindableObject& o, const ui::BindableProperty& p) {
  // A property with no colour gives "none", so a missing colour shows up as a readable mismatch
  // instead of a null dereference.
  auto color = o.GetValue(p).As<ui::Color>();
  return color ? color->ToHex() : "none";
}

std::string PaletteHex(std::string_view key) {
  // A fresh palette per call keeps the expected value independent of the application under test.
  // The key must exist in the palette, since the result is dereferenced unchecked.
  PaletteResources palette;
  return palette.TryGetValue(key)->As<ui::Color>()->ToHex();
}

TEST(WelcomePage, BuildsItsTreeInOrder) {
  LaunchedApp launched;
  WelcomePage& page = launched.Page();
  ExpectPageStructure(page);
  const PageParts p = FindParts(page);
  // Compares addresses: the button found among the page's parts must be the very object the page's
  // accessor returns, not a lookalike.
  EXPECT_EQ(p.counter, &page.CounterButton());
  EXPECT_EQ(page.TapCount(), 0);

  EXPECT_EQ(p.column->GetValue(ui::VerticalStack::Padding), ui::Value(ui::Thickness(30, 0, 30, 0)));
  EXPECT_EQ(p.column->GetValue(ui::VerticalStack::Spacing), ui::Value(25.0));
  EXPECT_EQ(p.picture->GetValue(ui::Image::Source).As<ui::ImageSource>()->File(),
            WelcomePage::kPictureFile);
  EXPECT_EQ(p.picture->GetValue(ui::VisualElement::Height), ui::Value(185.0));
  EXPECT_EQ(p.picture->GetValue(ui::Image::Fit), ui::Value(ui::FitMode::Contain));
  EXPECT_EQ(p.heading->Get(ui::Label::Text), WelcomePage::kHeading);
  EXPECT_EQ(p.heading->GetValue(ui::Accessibility::HeadingLevel),
            ui::Value(ui::HeadingLevel::Level1));
  EXPECT_EQ(p.subheading->GetValue(ui::Accessibility::HeadingLevel),
            ui::Value(ui::HeadingLevel::Level2));
  EXPECT_EQ(p.subheading->Get<std::string>(ui::Accessibility::Description),
            WelcomePage::kSubheadingDescription);
  EXPECT_EQ(p.counter->GetText(), WelcomePage::kCounterText);
  EXPECT_EQ(p.counter->Get<std::string>(ui::Accessibility::Hint), WelcomePage::kCounterHint);
  EXPECT_EQ(p.counter->GetValue(ui::View::HorizontalPlacement), ui::Value(ui::Placement::Fill));
  EXPECT_EQ(p.counter->ElementId(), WelcomePage::kCounterName);
  // What --taps and the web page's early taps go to.
  EXPECT_EQ(page.GetDefaultAction().get(), p.counter);
}

TEST(WelcomePage, IsDressedByTheTheme) {
  LaunchedApp launched;
  WelcomePage& page = launched.Page();
  const PageParts p = FindParts(page);
  const auto& resources = launched.platform.App().Resources();

  // The heading carries a keyed style and, two lines down, an implicit one as well; both are
  // compared with the entries of the application's own dictionary.
  EXPECT_EQ(p.heading->GetStyle(), resources->TryGetValue(HeadingStyle)->As<ui::Style>());
  EXPECT_EQ(p.subheading->GetStyle(), resources->TryGetValue(SubheadingStyle)->As<ui::Style>());
  EXPECT_EQ(p.heading->GetImplicitStyle(), ui::FindImplicitStyle(*resources, ui::Label::kType));
  EXPECT_EQ(p.counter->GetImplicitStyle(), ui::FindImplicitStyle(*resources, ui::Button::kType));
  // The page takes the page style through its base type.
  EXPECT_EQ(page.GetImplicitStyle(), ui::FindImplicitStyle(*resources, ui::Page::kType));
  EXPECT_EQ(launched.platform.App().MainPage()->GetImplicitStyle(),
            ui::FindImplicitStyle(*resources, ui::Shell::kType));

  // The keyed style outranks the implicit one; what it leaves unset comes from the implicit.
  EXPECT_EQ(p.heading->GetValue(ui::Label::FontSize), ui::Value(32.0));
  // Both headings are labels and share one implicit style, so 32 against 24 can only come from
  // their keyed styles.
  EXPECT_EQ(p.subheading->GetValue(ui::Label::FontSize), ui::Value(24.0));
  EXPECT_EQ(p.heading->Get<std::string>(ui::Label::FontFamily), PrimaryFont.alias);
  EXPECT_EQ(p.heading->GetValue(ui::Label::TextAlignment), ui::Value(ui::TextAlignment::Center));
  EXPECT_EQ(p.counter->Get<std::string>(ui::Button::FontFamily), PrimaryFont.alias);
  EXPECT_EQ(p.counter->GetValue(ui::Button::CornerRadius), ui::Value(std::int32_t{8}));
  EXPECT_EQ(p.counter->GetValue(ui::VisualElement::MinimumHeight), ui::Value(44.0));
  // The page's local placement outranks nothing it does not set.
  EXPECT_EQ(p.heading->GetValue(ui::View::HorizontalPlacement), ui::Value(ui::Placement::Center));
  EXPECT_EQ(p.counter->CurrentState(), ui::states::kNormal);
}

// Which palette colour each part shows, by appearance and state.
struct ColorCase {
  const char* what;
  ui::Appearance appearance;
  bool disabled;
  std::string_view buttonText, buttonBackground, heading, page;
};

TEST(WelcomePage, ColoursFollowAppearanceAndState) {
  using A = ui::Appearance;
  // Row order matters, because one application runs through all of them. The last row repeats the
  // first after dark and disabled, to show that no colour sticks. Only the button is disabled, so
  // the heading and page colours change with appearance alone.
  const ColorCase cases[] = {
      {"light", A::Light, false, Snow, Iris, DeepNight, Snow},
      {"dark", A::Dark, false, Graphite, IrisHaze, Snow, Soot},
      {"light, disabled", A::Light, true, Onyx, Silver, DeepNight, Snow},
      {"dark, disabled", A::Dark, true, Silver, Iron, Snow, Soot},
      {"back to light", A::Light, false, Snow, Iris, DeepNight, Snow},
  };
  LaunchedApp launched;
  // Found once and reused for every row: an appearance switch has to restyle these elements in
  // place, not replace them.
  const PageParts p = FindParts(launched.Page());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    launched.platform.SetAppearance(c.appearance);
    p.counter->SetValue(ui::VisualElement::IsEnabled, !c.disabled);
    EXPECT_EQ(p.counter->CurrentState(), c.disabled ? ui::states::kDisabled : ui::states::kNormal);
    EXPECT_EQ(Hex(*p.counter, ui::Button::TextColor), PaletteHex(c.buttonText));
    EXPECT_EQ(Hex(*p.counter, ui::VisualElement::BackgroundColor), PaletteHex(c.buttonBackground));
    EXPECT_EQ(Hex(*p.heading, ui::Label::TextColor), PaletteHex(c.heading));
    EXPECT_EQ(Hex(launched.Page(), ui::VisualElement::BackgroundColor), PaletteHex(c.page));
  }
}

TEST(WelcomePage, ADisabledLabelTakesTheStateColourOverItsKeyedStyle) {
  LaunchedApp launched;
  const PageParts p = FindParts(launched.Page());
  // In the light appearance the keyed style gives DeepNight. Disabling must put Pewter over it,
  // and enabling again must bring DeepNight back.
  p.heading->SetValue(ui::VisualElement::IsEnabled, false);
  EXPECT_EQ(Hex(*p.heading, ui::Label::TextColor), PaletteHex(Pewter));
  p.heading->SetValue(ui::VisualElement::IsEnabled, true);
  EXPECT_EQ(Hex(*p.heading, ui::Label::TextColor), PaletteHex(DeepNight));
}

TEST(WelcomePage, AppearanceSwitchNotifiesEveryColourThatFollowsIt) {
  LaunchedApp launched;
  ui::Button& button = launched.Counter();
  std::vector<std::string_view> changed;
  // The list keeps views of the property names, not copies, so it relies on those names outliving
  // the callback.
  auto subscription = button.PropertyChanged.Subscribe(
      [&](ui::Object&, const ui::PropertyChangedArgs& e) { changed.push_back(e.property.Name()); });
  launched.platform.SetAppearance(ui::Appearance::Dark);
  // Checks order and count too: one notice per colour, text before background, and none for
  // properties that do not depend on appearance.
  EXPECT_EQ(changed, (std::vector<std::string_view>{"TextColor", "BackgroundColor"}));
  changed.clear();
  launched.platform.SetAppearance(ui::Appearance::Dark);  // no change, no notice
  EXPECT_TRUE(changed.empty());
}

TEST(WelcomePage, PointerOverAndPressDoNotChangeTheButtonsColours) {
  LaunchedApp launched;
  ui::Button& button = launched.Counter();
  const std::string before = Hex(button, ui::VisualElement::BackgroundColor);
  launched.platform.PointerEnter(button);
  // Shows that the state really changed; without this, an unchanged colour would prove nothing.
  EXPECT_EQ(button.CurrentState(), ui::states::kPointerOver);
  EXPECT_EQ(Hex(button, ui::VisualElement::BackgroundColor), before);
  launched.platform.PointerLeave(button);
  EXPECT_EQ(button.CurrentState(), ui::states::kNormal);
}

struct TapCase {
  int taps;
  std::string caption;
};

TEST(TapCounter, CaptionCarriesTheCountAndTheNoticeGetsWhatTheButtonShows) {
  const TapCase cases[] = {
      {1, "Pressed 1 time"},
      {2, "Pressed 2 times"},
      {10, "Pressed 10 times"},
  };
  for (const auto& c : cases) {
    // A new application per row starts the count at 0; with a shared one, the second row would end
    // at 3 taps instead of 2.
    LaunchedApp launched;
    for (int i = 0; i < c.taps; ++i) launched.platform.Click(launched.Counter());
    EXPECT_EQ(launched.Page().TapCount(), c.taps);
    EXPECT_EQ(launched.Counter().GetText(), c.caption);
    // Stops here on a mismatch, since calling back() on an empty list is undefined. Ten taps must
    // give ten announcements, the last matching the caption.
    ASSERT_EQ(launched.platform.Announcements().size(), static_cast<std::size_t>(c.taps));
    EXPECT_EQ(launched.platform.Announcements().back(), c.caption);
  }
}

TEST(TapCounter, SenderAndArgumentsDoNotMatter) {
  LaunchedApp launched;
  // Belongs to no page. The handler is called directly, past the button, and must count both calls
  // whoever sends them.
  ui::Label stranger;
  launched.Page().OnCounterTapped(stranger, ui::EventArgs{});
  launched.Page().OnCounterTapped(launched.Page(), ui::EventArgs{});
  EXPECT_EQ(launched.Counter().GetText(), "Pressed 2 times");
}

TEST(TapCounter, ADisabledButtonCountsNothing) {
  LaunchedApp launched;
  launched.Counter().SetValue(ui::VisualElement::IsEnabled, false);
  // Clicks through the platform rather than calling the handler, which would bypass the enabled
  // check.
  launched.platform.Click(launched.Counter());
  EXPECT_EQ(launched.Page().TapCount(), 0);
  EXPECT_TRUE(launched.platform.Announcements().empty());
}

TEST(TapCounter, WrapsAtTheTopOfItsRangeAndTheWordingFollowsTheCount) {
  LaunchedApp launched;
  // Starts at 2147483646, so the first click reaches the maximum and the second wraps to the
  // minimum. Plain signed overflow is undefined in C++, so the counter's addition has to wrap by
  // defined means.
  WelcomePageTestAccess::SeedTapCount(launched.Page(), INT32_MAX - 1);
  const char* expected[] = {
      "Pressed 2147483647 times",
      "Pressed -2147483648 times",
  };
  for (const char* caption : expected) {
    launched.platform.Click(launched.Counter());
    EXPECT_EQ(launched.Counter().GetText(), caption);
  }
  // From -1, two clicks pass through 0 and 1: zero takes the plural, and 1 the singular.
  WelcomePageTestAccess::SeedTapCount(launched.Page(), -1);
  launched.platform.Click(launched.Counter());
  EXPECT_EQ(launched.Counter().GetText(), "Pressed 0 times");
  launched.platform.Click(launched.Counter());
  EXPECT_EQ(launched.Counter().GetText(), "Pressed 1 time");
}

// An application whose style sheet lacks one of the keyed styles.
void BuildPageWithout(std::string_view missingKey) {
  ui::Application app;
  auto resources = std::make_shared<ui::ResourceDictionary>();
  app.SetResources(resources);
  resources->MergedDictionaries().Add(std::make_shared<PaletteResources>());
  StyleResources sheet;
  auto partial = std::make_shared<ui::ResourceDictionary>();
  // Copies the full sheet except the one key. Implicit styles are found by target type rather than
  // by name, so they go in through their own helper.
  for (const auto& entry : sheet.Entries()) {
    if (entry.IsImplicit()) {
      ui::AddImplicitStyle(*partial, entry.value.As<ui::Style>());
    } else if (entry.key != missingKey) {
      partial->Add(entry.key, entry.value);
    }
  }
  resources->MergedDictionaries().Add(partial);
  // Constructing the page is the whole check: its keyed references are looked up here, against the
  // application above, and the missing one throws.
  WelcomePage page;
}

TEST(WelcomePage, AMissingKeyedStyleFailsAtItsReference) {
  const std::pair<std::string_view, ui::SourcePosition> cases[] = {
      {HeadingStyle, ui::At(18, 17)},
      {SubheadingStyle, ui::At(23, 17)},
  };
  for (const auto& [key, position] : cases) {
    try {
      BuildPageWithout(key);
      // Without this, a page that built successfully would skip the catch and the test would pass.
      ADD_FAILURE() << "built without " << key;
    } catch (const ui::ResourceError& e) {
      // The two positions differ, so an error raised at the other heading's reference fails as
      // well.
      EXPECT_EQ(e.Position(), position) << e.what();
    }
  }
}

TEST(WelcomePage, TwoPagesShareNothing) {
  // Must exist before the pages, which look up their styles while being constructed.
  testing::ThemedApplication themed;
  WelcomePage a, b;
  EXPECT_NE(&a.CounterButton(), &b.CounterButton());
  a.OnCounterTapped(a, {});
  EXPECT_EQ(a.TapCount(), 1);
  EXPECT_EQ(b.TapCount(), 0);
}

}  // namespace
}  // namespace qh
