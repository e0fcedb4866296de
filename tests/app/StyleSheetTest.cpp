/*
 * Builds the application's style sheet on top of its palette and inspects the styles that result.
 * Two helpers carry most tests: one fetches the style for a type, the other the value a style
 * gives a property. The failure tests build a sheet against an incomplete or altered set of
 * colours and check which position is reported or which styles survive. The others check that
 * colours are the palette's own objects, that numbers keep their exact type, that visual states
 * keep their order, and that the totals agree when the sheet is walked in different ways.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/core/Color.h"
#include "framework/elements/Border.h"
#include "framework/elements/BusyIndicator.h"
#include "framework/elements/Button.h"
#include "framework/elements/Frame.h"
#include "framework/elements/Image.h"
#include "framework/elements/ImageButton.h"
#include "framework/elements/Label.h"
#include "framework/elements/Shadow.h"
#include "framework/elements/Shell.h"
#include "framework/elements/Slider.h"
#include "framework/elements/Switch.h"
#include "framework/styling/LightDarkPair.h"
#include "framework/styling/Style.h"
#include "framework/styling/StyleSheetBuilder.h"
#include "framework/styling/VisualStates.h"
#include "resources/Fonts.h"
#include "resources/PaletteKeys.h"
#include "tests/app/ThemeFixture.h"

namespace qh {
namespace {

using namespace palette;
using testing::ThemedApplication;

std::shared_ptr<ui::Style> Implicit(const ThemedApplication& t, const ui::TypeInfo& type) {
  return ui::FindImplicitStyle(*t.sheet, type);
}

// The value `style` gives `property`; the test fails when it sets no such property.
const ui::Value& SetterValue(const ui::Style& style, const ui::BindableProperty& property) {
  // Properties are told apart by address, and the first match wins. The reference returned points
  // into the setter, so it lasts only as long as the style does.
  for (const auto& setter : style.Setters()) {
    if (setter->Property() == &property) return setter->GetValue();
  }
  // Records the failure without stopping the test, so a value still has to be returned.
  ADD_FAILURE() << "the style of " << style.TargetType().name << " sets no " << property.FullName();
  // Static, because the caller receives a reference and a local value would be gone by then.
  static const ui::Value kNone;
  return kNone;
}

// Every setter of the sheet, style setters and state setters alike.
std::vector<const ui::Setter*> AllSetters(const ui::ResourceDictionary& sheet) {
  // Plain pointers into the sheet, valid only while the sheet lives. The order is that of
  // declaration, with a visual-state setter followed directly by the setters inside its states;
  // the font check in the last test relies on neighbours staying neighbours.
  std::vector<const ui::Setter*> all;
  for (const auto& entry : sheet.Entries()) {
    // Takes it that each entry of the sheet is a style; anything else would give a null pointer
    // here.
    for (const auto& setter : entry.value.As<ui::Style>()->Setters()) {
      all.push_back(setter.get());
      // Null for ordinary values, which have no setters nested in them.
      auto list = setter->GetValue().As<ui::VisualStateGroupList>();
      if (!list) continue;
      for (const auto& group : list->Groups()) {
        for (const auto& state : group->States()) {
          for (const auto& s : state->Setters()) all.push_back(s.get());
        }
      }
    }
  }
  return all;
}

TEST(StyleSheet, FailsAtItsFirstLookUpWithoutThePalette) {
  ui::Application app;
  // The dictionary is empty, so the very first colour the sheet asks for is missing.
  app.SetResources(std::make_shared<ui::ResourceDictionary>());
  try {
    StyleResources sheet;
    FAIL() << "the sheet found colours without a palette";
  } catch (const ui::ResourceError& e) {
    // The position of the sheet's first look-up. It moves whenever the text before that look-up is
    // edited, and this number has to follow.
    EXPECT_EQ(e.Position(), ui::At(8, 34));
  }
}

TEST(StyleSheet, MissingColourInsideAVisualStateReportsThatStatesPosition) {
  // A palette without the one colour that only the switch's "Off" state names.
  ui::Application app;
  auto resources = std::make_shared<ui::ResourceDictionary>();
  PaletteResources full;
  for (const auto& entry : full.Entries()) {
    // Copies the colours and brushes but leaves out that one key. The brush made from the same
    // colour stays, which shows that the sheet asks for the colour by its own key.
    if (entry.key != Slate) resources->Add(entry.key, entry.value);
  }
  app.SetResources(resources);
  try {
    StyleResources sheet;
    FAIL() << "the sheet built without one of its colours";
  } catch (const ui::ResourceError& e) {
    // The position must be that of the look-up inside the state, not of the style or the state
    // list around it; otherwise a missing colour could not be traced in so long a sheet.
    EXPECT_EQ(e.Position(), ui::At(366, 59));
    // The message also has to name the missing key.
    EXPECT_NE(std::string(e.what()).find(Slate), std::string::npos);
  }
}

// Rows name the same key many times and the builder finds each key once; a style the sheet files
// under a palette key hides that colour from the rows after it (they find the style, which no
// colour property takes), while the rows before it keep the colour.
TEST(StyleSheet, AStyleFiledUnderAPaletteKeyHidesItFromTheRowsAfterIt) {
  using namespace ui::sheet;
  // Resolves the key twice, once alone and once in a pair, before anything hides it.
  static constexpr auto kBefore = SettersOf<ui::Label>({
      {ui::Label::TextColor, Lookup(Iris), ui::At(1, 1)},
      {ui::Label::BackgroundColor, Pair(Iris, Snow), ui::At(2, 1)},
  });
  // Harmless in itself: it sets only a font size. What matters is that its row below files it
  // under the colour's key.
  static constexpr auto kUnderTheColoursKey = SettersOf<ui::Label>({
      {ui::Label::FontSize, Double(20)},
  });
  // By the time this row is built, the key leads to the style above, and a text colour cannot take
  // a style.
  static constexpr auto kAfter = SettersOf<ui::Button>({
      {ui::Button::TextColor, Pair(Snow, Iris), ui::At(4, 1)},
  });
  static constexpr StyleRow kRows[] = {Implicit(kBefore), Keyed(Iris, kUnderTheColoursKey),
                                       Implicit(kAfter)};
  // Supplies the palette that the rows look their colours up in, so it must exist before the sheet
  // is built.
  ThemedApplication t;
  ui::ResourceDictionary sheet;
  // Fails at the third row. The rows before it have already been filed and stay in the sheet,
  // which the checks below rely on.
  EXPECT_THROW(BuildStyleSheet(sheet, kRows, ui::kFrameworkModule), ui::PropertyError);

  auto before = ui::FindImplicitStyle(sheet, ui::Label::kType);
  ASSERT_TRUE(before);
  // The earlier row kept the palette's colour object; hiding the key later does not reach back to
  // it.
  EXPECT_EQ(SetterValue(*before, ui::Label::TextColor).RawObject(), t.PaletteObject(Iris));
  auto pair = SetterValue(*before, ui::Label::BackgroundColor).As<ui::LightDarkPair>();
  EXPECT_EQ(pair->Light().RawObject(), t.PaletteObject(Iris));
  EXPECT_EQ(pair->Dark().RawObject(), t.PaletteObject(Snow));
  EXPECT_TRUE(sheet.TryGetValue(Iris)->As<ui::Style>());
  // The row that failed left no half-built style behind.
  EXPECT_FALSE(ui::FindImplicitStyle(sheet, ui::Button::kType));
}

TEST(StyleSheet, HoldsTwentyNineImplicitStylesAndTheTwoKeyedOnes) {
  ThemedApplication t;
  // 29 implicit styles and 2 keyed ones.
  ASSERT_EQ(t.sheet->Count(), 31u);
  std::set<const ui::TypeInfo*> implicitTargets;
  std::size_t keyed = 0;
  for (const auto& entry : t.sheet->Entries()) {
    auto style = entry.value.As<ui::Style>();
    ASSERT_TRUE(style);
    if (entry.IsImplicit()) {
      // An implicit style is filed under a type, which must be the type it targets, or look-ups by
      // type would return a style for something else.
      EXPECT_EQ(entry.implicitType, &style->TargetType());
      implicitTargets.insert(&style->TargetType());
    } else {
      ++keyed;
      EXPECT_EQ(&style->TargetType(), &ui::Label::kType);
    }
  }
  // A set drops repeats, so 29 distinct targets means that no two implicit styles compete for one
  // type.
  EXPECT_EQ(implicitTargets.size(), 29u);
  EXPECT_EQ(keyed, 2u);

  // The keyed heading styles sit beside the label's implicit style without touching it.
  auto label = Implicit(t, ui::Label::kType);
  auto heading = t.resources->TryGetValue(HeadingStyle)->As<ui::Style>();
  auto subheading = t.resources->TryGetValue(SubheadingStyle)->As<ui::Style>();
  ASSERT_TRUE(label && heading && subheading);
  // The three counts and the three font sizes differ where the styles do: were a heading style
  // merged into the implicit one, the label's 5 setters or its size of 14 would change.
  EXPECT_EQ(label->Setters().Count(), 5u);
  EXPECT_EQ(heading->Setters().Count(), 4u);
  EXPECT_EQ(subheading->Setters().Count(), 4u);
  EXPECT_EQ(SetterValue(*heading, ui::Label::FontSize), ui::Value(32.0));
  EXPECT_EQ(SetterValue(*subheading, ui::Label::FontSize), ui::Value(24.0));
  EXPECT_EQ(SetterValue(*label, ui::Label::FontSize), ui::Value(14.0));
}

TEST(StyleSheet, PairsHoldThePalettesColourObjectsAndFollowTheAppearance) {
  ThemedApplication t;
  auto button = Implicit(t, ui::Button::kType);
  // The style stores both colours and leaves the choice between them to the appearance, so a
  // change of theme needs no new style.
  auto pair = SetterValue(*button, ui::Button::TextColor).As<ui::LightDarkPair>();
  ASSERT_TRUE(pair);
  EXPECT_TRUE(pair->HasLight() && pair->HasDark());
  EXPECT_EQ(pair->Light().RawObject(), t.PaletteObject(Snow));
  EXPECT_EQ(pair->Dark().RawObject(), t.PaletteObject(Graphite));
  // White is a predefined colour, so the palette's entry and the framework's object are the same
  // one and can be compared by address.
  EXPECT_EQ(pair->ValueFor(ui::Appearance::Light).RawObject(), ui::Colors::White.get());
  EXPECT_EQ(pair->ValueFor(ui::Appearance::Dark).As<ui::Color>()->ToHex(), "#242424");

  // A pair naming one colour twice still holds two members, both that colour.
  auto shadow =
      SetterValue(*Implicit(t, ui::Shadow::kType), ui::Shadow::Color).As<ui::LightDarkPair>();
  // The pair is not collapsed into a single value even though both members are the same object.
  EXPECT_EQ(shadow->Light().RawObject(), shadow->Dark().RawObject());

  // Single look-ups hold the colour itself.
  auto sw = Implicit(t, ui::Switch::kType);
  EXPECT_EQ(SetterValue(*sw, ui::Switch::ThumbColor).RawObject(), t.PaletteObject(Snow));
}

TEST(StyleSheet, EqualNumbersKeepTheKindOfTheirProperty) {
  ThemedApplication t;
  auto imageButton = Implicit(t, ui::ImageButton::kType);
  auto button = Implicit(t, ui::Button::kType);
  auto frame = Implicit(t, ui::Frame::kType);
  auto shadow = Implicit(t, ui::Shadow::kType);
  auto page = Implicit(t, ui::Page::kType);
  auto heading = t.resources->TryGetValue(HeadingStyle)->As<ui::Style>();
  // Holds the actual value by reference, so the styles fetched above must stay alive until the
  // loop has run.
  struct Case {
    const char* what;
    const ui::Value& actual;
    ui::Value expected;
  } cases[] = {
      {"image button border width", SetterValue(*imageButton, ui::ImageButton::BorderWidth),
       ui::Value(0.0)},
      {"image button corner radius", SetterValue(*imageButton, ui::ImageButton::CornerRadius),
       ui::Value(std::int32_t{0})},
      {"button corner radius", SetterValue(*button, ui::Button::CornerRadius),
       ui::Value(std::int32_t{8})},
      {"frame corner radius", SetterValue(*frame, ui::Frame::CornerRadius), ui::Value(8.0f)},
      {"shadow opacity", SetterValue(*shadow, ui::Shadow::Opacity), ui::Value(0.5f)},
      {"shadow offset", SetterValue(*shadow, ui::Shadow::Offset), ui::Value(ui::Point{10, 10})},
      {"button padding", SetterValue(*button, ui::Button::Padding),
       ui::Value(ui::Thickness(14, 10, 14, 10))},
      {"page padding", SetterValue(*page, ui::Page::Padding), ui::Value(ui::Thickness(0, 0, 0, 0))},
      {"heading placement", SetterValue(*heading, ui::View::HorizontalPlacement),
       ui::Value(ui::Placement::Center)},
      {"heading alignment", SetterValue(*heading, ui::Label::TextAlignment),
       ui::Value(ui::TextAlignment::Center)},
      {"frame shadow", SetterValue(*frame, ui::Frame::HasShadow), ui::Value(false)},
  };
  // Equality covers the kind as well as the number: the same 8 is a 32-bit integer for the
  // button's corner, a float for the frame's. A wrong kind would fail here although it prints
  // alike.
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
  // The counterpart to the table: zero as an integer must not equal zero as a double, or the rows
  // above would prove nothing about kinds.
  EXPECT_NE(SetterValue(*imageButton, ui::ImageButton::BorderWidth), ui::Value(std::int32_t{0}));
  // The same for float against double: 8.0f and 8.0 are one number but two kinds.
  EXPECT_NE(SetterValue(*frame, ui::Frame::CornerRadius), ui::Value(8.0));

  // The image button's disabled state dims it with the double 0.5.
  auto states =
      SetterValue(*imageButton, ui::VisualElement::VisualStates).As<ui::VisualStateGroupList>();
  const auto* disabled = states->Groups()[0]->FindState(ui::states::kDisabled);
  // The double 0.5 here and the float 0.5 of the shadow's opacity are different values for the
  // same reason.
  EXPECT_EQ(disabled->Setters()[0]->GetValue(), ui::Value(0.5));

  auto shape = SetterValue(*Implicit(t, ui::Border::kType), ui::Border::StrokeShape)
                   .As<ui::RectangleShape>();
  EXPECT_TRUE(shape);
  // Pages and shells are used through derived classes, such as WelcomePage and RootShell, which
  // would get no style if these two applied to the exact type alone. The button's style does stop
  // at the exact type.
  EXPECT_TRUE(Implicit(t, ui::Page::kType)->AppliesToDerivedTypes());
  EXPECT_TRUE(Implicit(t, ui::Shell::kType)->AppliesToDerivedTypes());
  EXPECT_FALSE(Implicit(t, ui::Button::kType)->AppliesToDerivedTypes());
}

TEST(StyleSheet, VisualStatesKeepTheirOrderAndNames) {
  ThemedApplication t;
  using namespace ui::states;
  // The two lists run in step: setterCounts[i] belongs to states[i]. A count of 0 is a state that
  // is declared but sets nothing, such as Normal, and it must still be present.
  struct Case {
    const ui::TypeInfo* type;
    std::vector<std::string_view> states;
    std::vector<std::size_t> setterCounts;
  } cases[] = {
      {&ui::Button::kType, {kNormal, kDisabled, kPointerOver}, {0, 2, 0}},
      {&ui::ImageButton::kType, {kNormal, kDisabled, kPointerOver}, {0, 1, 0}},
      {&ui::Switch::kType, {kNormal, kDisabled, kOn, kOff}, {0, 2, 2, 1}},
      {&ui::Label::kType, {kNormal, kDisabled}, {0, 1}},
      {&ui::Slider::kType, {kNormal, kDisabled}, {0, 3}},
  };
  std::size_t lists = 0;
  for (const auto& entry : t.sheet->Entries()) {
    const auto& style = *entry.value.As<ui::Style>();
    // Without this, the count minus one would wrap round for an empty style and index far outside
    // the list.
    if (style.Setters().Count() == 0) continue;
    if (style.Setters()[style.Setters().Count() - 1]->GetValue().As<ui::VisualStateGroupList>()) {
      ++lists;
    }
  }
  // Looks only at each style's last setter, yet finds 15, the same number the counting test finds
  // among all setters. So no style has its state list anywhere but at the end.
  EXPECT_EQ(lists, 15u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type->name);
    auto style = Implicit(t, *c.type);
    const auto& last = *style->Setters()[style->Setters().Count() - 1];
    EXPECT_EQ(last.Property(), &ui::VisualElement::VisualStates);
    auto list = last.GetValue().As<ui::VisualStateGroupList>();
    // Fatal, because the group is indexed next.
    ASSERT_EQ(list->Groups().Count(), 1u);
    const auto& group = *list->Groups()[0];
    EXPECT_EQ(group.Name(), kCommonGroup);
    // Must hold before the loop, which indexes the built states by the length of the expected
    // list.
    ASSERT_EQ(group.States().Count(), c.states.size());
    for (std::size_t i = 0; i < c.states.size(); ++i) {
      EXPECT_EQ(group.States()[i]->Name(), c.states[i]);
      EXPECT_EQ(group.States()[i]->Setters().Count(), c.setterCounts[i]);
    }
  }
}

// How many setters of each kind this app's theme declares, as built. These are the app's own
// numbers, checked here rather than where the theme is declared, so that a theme copied from
// this one is free to grow.
TEST(StyleSheet, CountsOfTheBuiltSheet) {
  ThemedApplication t;
  // The first four totals come from walking styles, groups and states by hand; the later ones go
  // over the flat list from AllSetters, so each walk checks the other.
  std::size_t styleSetters = 0, groupLists = 0, states = 0, stateSetters = 0;
  for (const auto& entry : t.sheet->Entries()) {
    for (const auto& setter : entry.value.As<ui::Style>()->Setters()) {
      ++styleSetters;
      auto list = setter->GetValue().As<ui::VisualStateGroupList>();
      if (!list) continue;
      ++groupLists;
      for (const auto& group : list->Groups()) {
        for (const auto& state : group->States()) {
          ++states;
          stateSetters += state->Setters().Count();
        }
      }
    }
  }
  // Includes the 15 setters that carry a state list, each counted as one setter of its style.
  EXPECT_EQ(styleSetters, 141u);
  EXPECT_EQ(groupLists, 15u);
  // The five types in the order test account for 3 + 3 + 4 + 2 + 2 = 14 of these, which leaves 20
  // for the other ten lists.
  EXPECT_EQ(states, 34u);
  // Of these, the same five types hold 2 + 1 + 5 + 1 + 3 = 12.
  EXPECT_EQ(stateSetters, 25u);

  std::size_t pairs = 0, lookups = 0, transparent = 0, fonts = 0, total = 0;
  const auto all = AllSetters(*t.sheet);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const ui::Value& v = all[i]->GetValue();
    ++total;
    if (auto pair = v.As<ui::LightDarkPair>()) {
      ++pairs;
      EXPECT_TRUE(pair->HasLight() && pair->HasDark());
      // Both halves must be colours, so a pair that held a style or a brush would be caught here
      // for the whole sheet.
      EXPECT_TRUE(pair->Light().As<ui::Color>() && pair->Dark().As<ui::Color>());
    }
    // A single look-up holds the palette's own colour object.
    for (const auto& colour : t.palette->Entries()) {
      // Matches by address against the palette's entries. The null test comes first because values
      // without an object all have a null address and could otherwise match one another. Pairs are
      // not counted: they are objects of their own.
      if (v.RawObject() != nullptr && v.RawObject() == colour.value.RawObject()) ++lookups;
    }
    // Not among the palette's expected keys, so it is recognised by the framework's own object and
    // counted apart from the look-ups.
    if (v.RawObject() == ui::Colors::Transparent.get()) ++transparent;
    // Text values in this sheet are font names, and each must be the primary font's alias.
    if (v.Is<std::string>()) {
      ++fonts;
      EXPECT_EQ(v.Text(), PrimaryFont.alias);
      // Fatal, so that a font in the very last setter does not lead to a read past the end.
      ASSERT_LT(i + 1, all.size());
      // Relies on AllSetters keeping the declared order, so that the next element is the setter
      // written right after the font.
      EXPECT_EQ(all[i + 1]->GetValue(), ui::Value(14.0)) << "a font size follows each font";
    }
  }
  // 141 + 25 = 166: the flat list misses no setter and repeats none.
  EXPECT_EQ(total, styleSetters + stateSetters);
  EXPECT_EQ(pairs, 74u);
  EXPECT_EQ(lookups, 5u);
  EXPECT_EQ(transparent, 10u);
  EXPECT_EQ(fonts, 10u);
}

}  // namespace
}  // namespace qh
