#include "resources/StyleResources.h"

#include "app/Fonts.h"
#include "framework/elements/Accessibility.h"
#include "framework/elements/Button.h"
#include "framework/elements/Image.h"
#include "framework/elements/Indicators.h"
#include "framework/elements/Inputs.h"
#include "framework/elements/Label.h"
#include "framework/elements/Layouts.h"
#include "framework/elements/Lists.h"
#include "framework/elements/Shell.h"
#include "framework/elements/Toggles.h"
#include "framework/styling/StyleSheetBuilder.h"
#include "framework/styling/VisualStates.h"
#include "resources/PaletteKeys.h"

namespace qh {
namespace {

using namespace palette;
using namespace ui::sheet;
using ui::At;
using E = ui::VisualElement;
using V = ui::View;

constexpr std::string_view kFont = PrimaryFont.alias;
constexpr const ui::ColorPtr& kClear = ui::Colors::Transparent;

// clang-format off
constexpr StyleRow kStyles[] = {
    //  target                          setters  key              applies to derived types
    {&ui::BusyIndicator::kType,         1},
    {&ui::PageIndicator::kType,         2},
    {&ui::Border::kType,                3},
    {&ui::ColorBox::kType,              1},
    {&ui::Button::kType,               10},
    {&ui::CheckBox::kType,              4},
    {&ui::DatePicker::kType,            7},
    {&ui::TextEditor::kType,            8},
    {&ui::TextField::kType,             8},
    {&ui::Frame::kType,                 3},
    {&ui::ImageButton::kType,           7},
    {&ui::Label::kType,                 5},
    {&ui::TextSpan::kType,              1},
    {&ui::Label::kType,                 4,       HeadingStyle},
    {&ui::Label::kType,                 4,       SubheadingStyle},
    {&ui::ListView::kType,              2},
    {&ui::Picker::kType,                8},
    {&ui::ProgressBar::kType,           2},
    {&ui::RadioButton::kType,           7},
    {&ui::RefreshContainer::kType,      1},
    {&ui::SearchBar::kType,             9},
    {&ui::SearchPanel::kType,           6},
    {&ui::Shadow::kType,                4},
    {&ui::Slider::kType,                4},
    {&ui::SwipeAction::kType,           1},
    {&ui::Switch::kType,                3},
    {&ui::TimePicker::kType,            7},
    {&ui::Page::kType,                  2,       {},              true},
    {&ui::Shell::kType,                10,       {},              true},
    {&ui::NavigationPage::kType,        3},
    {&ui::TabbedPage::kType,            4},
};

constexpr SetterRow kSetters[] = {
    // BusyIndicator
    {&ui::BusyIndicator::Color,              Pair(PaletteColor01, PaletteColor07),  At(8, 34)},
    // PageIndicator
    {&ui::PageIndicator::DotColor,           Pair(PaletteColor13, PaletteColor16),  At(12, 43)},
    {&ui::PageIndicator::SelectedDotColor,   Pair(PaletteColor19, PaletteColor12),  At(13, 51)},
    // Border
    {&ui::Border::Stroke,                    Pair(PaletteColor13, PaletteColor16),  At(17, 35)},
    {&ui::Border::StrokeShape,               New<ui::RectangleShape>()},
    {&ui::Border::StrokeThickness,           Double(1)},
    // ColorBox
    {&E::BackgroundColor,                    Pair(PaletteColor19, PaletteColor13),  At(23, 44)},
    // Button
    {&ui::Button::TextColor,                 Pair(PaletteColor07, PaletteColor03),  At(27, 38)},
    {&E::BackgroundColor,                    Pair(PaletteColor01, PaletteColor02),  At(28, 44)},
    {&ui::Button::FontFamily,                Text(kFont)},
    {&ui::Button::FontSize,                  Double(14)},
    {&ui::Button::BorderWidth,               Double(0)},
    {&ui::Button::CornerRadius,              Int32(8)},
    {&ui::Button::Padding,                   Spacing(14, 10)},
    {&E::MinimumHeight,                      Double(44)},
    {&E::MinimumWidth,                       Double(44)},
    {&E::VisualStates,                       States()},
    // CheckBox
    {&ui::CheckBox::Color,                   Pair(PaletteColor01, PaletteColor07),  At(53, 34)},
    {&E::MinimumHeight,                      Double(44)},
    {&E::MinimumWidth,                       Double(44)},
    {&E::VisualStates,                       States()},
    // DatePicker
    {&ui::DatePicker::TextColor,             Pair(PaletteColor18, PaletteColor07),  At(71, 38)},
    {&E::BackgroundColor,                    Preset(kClear)},
    {&ui::DatePicker::FontFamily,            Text(kFont)},
    {&ui::DatePicker::FontSize,              Double(14)},
    {&E::MinimumHeight,                      Double(44)},
    {&E::MinimumWidth,                       Double(44)},
    {&E::VisualStates,                       States()},
    // TextEditor
    {&ui::TextEditor::TextColor,             Pair(PaletteColor08, PaletteColor07),  At(92, 38)},
    {&E::BackgroundColor,                    Preset(kClear)},
    {&ui::TextEditor::FontFamily,            Text(kFont)},
    {&ui::TextEditor::FontSize,              Double(14)},
    {&ui::TextEditor::PlaceholderColor,      Pair(PaletteColor13, PaletteColor16),  At(96, 45)},
    {&E::MinimumHeight,                      Double(44)},
    {&E::MinimumWidth,                       Double(44)},
    {&E::VisualStates,                       States()},
    // TextField
    {&ui::TextField::TextColor,              Pair(PaletteColor08, PaletteColor07),  At(114, 38)},
    {&E::BackgroundColor,                    Preset(kClear)},
    {&ui::TextField::FontFamily,             Text(kFont)},
    {&ui::TextField::FontSize,               Double(14)},
    {&ui::TextField::PlaceholderColor,       Pair(PaletteColor13, PaletteColor16),  At(118, 45)},
    {&E::MinimumHeight,                      Double(44)},
    {&E::MinimumWidth,                       Double(44)},
    {&E::VisualStates,                       States()},
    // Frame
    {&ui::Frame::HasShadow,                  Bool(false)},
    {&ui::Frame::BorderColor,                Pair(PaletteColor13, PaletteColor19),  At(137, 40)},
    {&ui::Frame::CornerRadius,               Single(8)},
    // ImageButton
    {&E::Opacity,                            Double(1)},
    {&ui::ImageButton::BorderColor,          Preset(kClear)},
    {&ui::ImageButton::BorderWidth,          Double(0)},
    {&ui::ImageButton::CornerRadius,         Int32(0)},
    {&E::MinimumHeight,                      Double(44)},
    {&E::MinimumWidth,                       Double(44)},
    {&E::VisualStates,                       States()},
    // Label
    {&ui::Label::TextColor,                  Pair(PaletteColor08, PaletteColor07),  At(164, 38)},
    {&E::BackgroundColor,                    Preset(kClear)},
    {&ui::Label::FontFamily,                 Text(kFont)},
    {&ui::Label::FontSize,                   Double(14)},
    {&E::VisualStates,                       States()},
    // TextSpan
    {&ui::TextSpan::TextColor,               Pair(PaletteColor08, PaletteColor07),  At(183, 38)},
    // Label, keyed: the page heading
    {&ui::Label::TextColor,                  Pair(PaletteColor10, PaletteColor07),  At(187, 38)},
    {&ui::Label::FontSize,                   Double(32)},
    {&V::HorizontalPlacement,                Preset(ui::Placement::Center)},
    {&ui::Label::TextAlignment,              Enum(ui::TextAlignment::Center)},
    // Label, keyed: the page subheading
    {&ui::Label::TextColor,                  Pair(PaletteColor10, PaletteColor07),  At(194, 38)},
    {&ui::Label::FontSize,                   Double(24)},
    {&V::HorizontalPlacement,                Preset(ui::Placement::Center)},
    {&ui::Label::TextAlignment,              Enum(ui::TextAlignment::Center)},
    // ListView
    {&ui::ListView::SeparatorColor,          Pair(PaletteColor13, PaletteColor16),  At(201, 43)},
    {&ui::ListView::RefreshColor,            Pair(PaletteColor18, PaletteColor13),  At(202, 48)},
    // Picker
    {&ui::Picker::TextColor,                 Pair(PaletteColor18, PaletteColor07),  At(206, 38)},
    {&ui::Picker::TitleColor,                Pair(PaletteColor18, PaletteColor13),  At(207, 39)},
    {&E::BackgroundColor,                    Preset(kClear)},
    {&ui::Picker::FontFamily,                Text(kFont)},
    {&ui::Picker::FontSize,                  Double(14)},
    {&E::MinimumHeight,                      Double(44)},
    {&E::MinimumWidth,                       Double(44)},
    {&E::VisualStates,                       States()},
    // ProgressBar
    {&ui::ProgressBar::ProgressColor,        Pair(PaletteColor01, PaletteColor07),  At(229, 42)},
    {&E::VisualStates,                       States()},
    // RadioButton
    {&E::BackgroundColor,                    Preset(kClear)},
    {&ui::RadioButton::TextColor,            Pair(PaletteColor08, PaletteColor07),  At(246, 38)},
    {&ui::RadioButton::FontFamily,           Text(kFont)},
    {&ui::RadioButton::FontSize,             Double(14)},
    {&E::MinimumHeight,                      Double(44)},
    {&E::MinimumWidth,                       Double(44)},
    {&E::VisualStates,                       States()},
    // RefreshContainer
    {&ui::RefreshContainer::RefreshColor,    Pair(PaletteColor18, PaletteColor13),  At(266, 41)},
    // SearchBar
    {&ui::SearchBar::TextColor,              Pair(PaletteColor18, PaletteColor07),  At(270, 38)},
    {&ui::SearchBar::PlaceholderColor,       Lookup(PaletteColor16),                At(271, 45)},
    {&ui::SearchBar::CancelButtonColor,      Lookup(PaletteColor16),                At(272, 46)},
    {&E::BackgroundColor,                    Preset(kClear)},
    {&ui::SearchBar::FontFamily,             Text(kFont)},
    {&ui::SearchBar::FontSize,               Double(14)},
    {&E::MinimumHeight,                      Double(44)},
    {&E::MinimumWidth,                       Double(44)},
    {&E::VisualStates,                       States()},
    // SearchPanel
    {&ui::SearchPanel::TextColor,            Pair(PaletteColor18, PaletteColor07),  At(294, 38)},
    {&ui::SearchPanel::PlaceholderColor,     Lookup(PaletteColor16),                At(295, 45)},
    {&ui::SearchPanel::BackgroundColor,      Preset(kClear)},
    {&ui::SearchPanel::FontFamily,           Text(kFont)},
    {&ui::SearchPanel::FontSize,             Double(14)},
    {&E::VisualStates,                       States()},
    // Shadow
    {&ui::Shadow::Radius,                    Single(15)},
    {&ui::Shadow::Opacity,                   Single(0.5f)},
    {&ui::Shadow::Color,                     Pair(PaletteColor07, PaletteColor07),  At(317, 34)},
    {&ui::Shadow::Offset,                    PointOf(10, 10)},
    // Slider
    {&ui::Slider::MinimumTrackColor,         Pair(PaletteColor01, PaletteColor07),  At(322, 46)},
    {&ui::Slider::MaximumTrackColor,         Pair(PaletteColor13, PaletteColor17),  At(323, 46)},
    {&ui::Slider::ThumbColor,                Pair(PaletteColor01, PaletteColor07),  At(324, 39)},
    {&E::VisualStates,                       States()},
    // SwipeAction
    {&ui::SwipeAction::BackgroundColor,      Pair(PaletteColor07, PaletteColor08),  At(342, 44)},
    // Switch
    {&ui::Switch::OnColor,                   Pair(PaletteColor01, PaletteColor07),  At(346, 36)},
    {&ui::Switch::ThumbColor,                Lookup(PaletteColor07),                At(347, 39)},
    {&E::VisualStates,                       States()},
    // TimePicker
    {&ui::TimePicker::TextColor,             Pair(PaletteColor18, PaletteColor07),  At(375, 38)},
    {&E::BackgroundColor,                    Preset(kClear)},
    {&ui::TimePicker::FontFamily,            Text(kFont)},
    {&ui::TimePicker::FontSize,              Double(14)},
    {&E::MinimumHeight,                      Double(44)},
    {&E::MinimumWidth,                       Double(44)},
    {&E::VisualStates,                       States()},
    // Page, and every page type derived from it
    {&ui::Page::Padding,                     Spacing(0)},
    {&E::BackgroundColor,                    Pair(PaletteColor07, PaletteColor11),  At(397, 44)},
    // Shell, and every shell derived from it
    {&ui::Shell::ChromeBackgroundColor,      Pair(PaletteColor07, PaletteColor11),  At(401, 50)},
    {&ui::Shell::ChromeForegroundColor,      Lookup(PaletteColor07),                At(402, 50)},
    {&ui::Shell::TitleColor,                 Pair(PaletteColor08, PaletteColor05),  At(403, 45)},
    {&ui::Shell::DisabledColor,              Pair(PaletteColor13, PaletteColor19),  At(404, 48)},
    {&ui::Shell::UnselectedColor,            Pair(PaletteColor13, PaletteColor13),  At(405, 50)},
    {&ui::Shell::NavBarHasShadow,            Bool(false)},
    {&ui::Shell::TabBarBackgroundColor,      Pair(PaletteColor07, PaletteColor08),  At(407, 56)},
    {&ui::Shell::TabBarForegroundColor,      Pair(PaletteColor09, PaletteColor07),  At(408, 56)},
    {&ui::Shell::TabBarTitleColor,           Pair(PaletteColor09, PaletteColor07),  At(409, 51)},
    {&ui::Shell::TabBarUnselectedColor,      Pair(PaletteColor18, PaletteColor13),  At(410, 56)},
    // NavigationPage
    {&ui::NavigationPage::BarBackgroundColor, Pair(PaletteColor07, PaletteColor11), At(414, 47)},
    {&ui::NavigationPage::BarTextColor,      Pair(PaletteColor13, PaletteColor07),  At(415, 41)},
    {&ui::NavigationPage::IconColor,         Pair(PaletteColor13, PaletteColor07),  At(416, 38)},
    // TabbedPage
    {&ui::TabbedPage::BarBackgroundColor,    Pair(PaletteColor07, PaletteColor19),  At(420, 47)},
    {&ui::TabbedPage::BarTextColor,          Pair(PaletteColor09, PaletteColor07),  At(421, 41)},
    {&ui::TabbedPage::UnselectedTabColor,    Pair(PaletteColor13, PaletteColor19),  At(422, 47)},
    {&ui::TabbedPage::SelectedTabColor,      Pair(PaletteColor19, PaletteColor13),  At(423, 45)},
};

namespace st = ui::states;

// Each visual-state group list holds one group of common states.
constexpr GroupListRow kGroupLists[] = {
    {st::kCommonGroup, 3},  // Button
    {st::kCommonGroup, 2},  // CheckBox
    {st::kCommonGroup, 2},  // DatePicker
    {st::kCommonGroup, 2},  // TextEditor
    {st::kCommonGroup, 2},  // TextField
    {st::kCommonGroup, 3},  // ImageButton
    {st::kCommonGroup, 2},  // Label
    {st::kCommonGroup, 2},  // Picker
    {st::kCommonGroup, 2},  // ProgressBar
    {st::kCommonGroup, 2},  // RadioButton
    {st::kCommonGroup, 2},  // SearchBar
    {st::kCommonGroup, 2},  // SearchPanel
    {st::kCommonGroup, 2},  // Slider
    {st::kCommonGroup, 4},  // Switch
    {st::kCommonGroup, 2},  // TimePicker
};

constexpr StateRow kStates[] = {
    // Button
    {st::kNormal, 0}, {st::kDisabled, 2}, {st::kPointerOver, 0},
    // CheckBox
    {st::kNormal, 0}, {st::kDisabled, 1},
    // DatePicker
    {st::kNormal, 0}, {st::kDisabled, 1},
    // TextEditor
    {st::kNormal, 0}, {st::kDisabled, 1},
    // TextField
    {st::kNormal, 0}, {st::kDisabled, 1},
    // ImageButton
    {st::kNormal, 0}, {st::kDisabled, 1}, {st::kPointerOver, 0},
    // Label
    {st::kNormal, 0}, {st::kDisabled, 1},
    // Picker
    {st::kNormal, 0}, {st::kDisabled, 2},
    // ProgressBar
    {st::kNormal, 0}, {st::kDisabled, 1},
    // RadioButton
    {st::kNormal, 0}, {st::kDisabled, 1},
    // SearchBar
    {st::kNormal, 0}, {st::kDisabled, 2},
    // SearchPanel
    {st::kNormal, 0}, {st::kDisabled, 2},
    // Slider
    {st::kNormal, 0}, {st::kDisabled, 3},
    // Switch
    {st::kNormal, 0}, {st::kDisabled, 2}, {st::kOn, 2}, {st::kOff, 1},
    // TimePicker
    {st::kNormal, 0}, {st::kDisabled, 1},
};

constexpr SetterRow kStateSetters[] = {
    // Button, disabled
    {&ui::Button::TextColor,                 Pair(PaletteColor19, PaletteColor13),  At(42, 58)},
    {&E::BackgroundColor,                    Pair(PaletteColor13, PaletteColor17),  At(43, 64)},
    // CheckBox, disabled
    {&ui::CheckBox::Color,                   Pair(PaletteColor14, PaletteColor17),  At(62, 54)},
    // DatePicker, disabled
    {&ui::DatePicker::TextColor,             Pair(PaletteColor13, PaletteColor16),  At(83, 58)},
    // TextEditor, disabled
    {&ui::TextEditor::TextColor,             Pair(PaletteColor14, PaletteColor17),  At(105, 58)},
    // TextField, disabled
    {&ui::TextField::TextColor,              Pair(PaletteColor14, PaletteColor17),  At(127, 58)},
    // ImageButton, disabled
    {&E::Opacity,                            Double(0.5)},
    // Label, disabled
    {&ui::Label::TextColor,                  Pair(PaletteColor14, PaletteColor17),  At(174, 58)},
    // Picker, disabled
    {&ui::Picker::TextColor,                 Pair(PaletteColor14, PaletteColor17),  At(219, 58)},
    {&ui::Picker::TitleColor,                Pair(PaletteColor14, PaletteColor17),  At(220, 59)},
    // ProgressBar, disabled
    {&ui::ProgressBar::ProgressColor,        Pair(PaletteColor14, PaletteColor17),  At(236, 62)},
    // RadioButton, disabled
    {&ui::RadioButton::TextColor,            Pair(PaletteColor14, PaletteColor17),  At(257, 58)},
    // SearchBar, disabled
    {&ui::SearchBar::TextColor,              Pair(PaletteColor14, PaletteColor17),  At(284, 58)},
    {&ui::SearchBar::PlaceholderColor,       Pair(PaletteColor14, PaletteColor17),  At(285, 65)},
    // SearchPanel, disabled
    {&ui::SearchPanel::TextColor,            Pair(PaletteColor14, PaletteColor17),  At(305, 58)},
    {&ui::SearchPanel::PlaceholderColor,     Pair(PaletteColor14, PaletteColor17),  At(306, 65)},
    // Slider, disabled
    {&ui::Slider::MinimumTrackColor,         Pair(PaletteColor14, PaletteColor17),  At(331, 66)},
    {&ui::Slider::MaximumTrackColor,         Pair(PaletteColor14, PaletteColor17),  At(332, 66)},
    {&ui::Slider::ThumbColor,                Pair(PaletteColor14, PaletteColor17),  At(333, 59)},
    // Switch, disabled
    {&ui::Switch::OnColor,                   Pair(PaletteColor14, PaletteColor17),  At(354, 56)},
    {&ui::Switch::ThumbColor,                Pair(PaletteColor14, PaletteColor17),  At(355, 59)},
    // Switch, on
    {&ui::Switch::OnColor,                   Pair(PaletteColor04, PaletteColor13),  At(360, 56)},
    {&ui::Switch::ThumbColor,                Pair(PaletteColor01, PaletteColor07),  At(361, 59)},
    // Switch, off
    {&ui::Switch::ThumbColor,                Pair(PaletteColor15, PaletteColor16),  At(366, 59)},
    // TimePicker, disabled
    {&ui::TimePicker::TextColor,             Pair(PaletteColor14, PaletteColor17),  At(387, 58)},
};
// clang-format on

static_assert(std::size(kStyles) == 31, "the sheet holds 31 styles");
static_assert(SumSetters(kStyles) == std::size(kSetters), "every style setter belongs to a style");
static_assert(std::size(kSetters) == 141, "the styles hold 141 setters");
static_assert(std::size(kGroupLists) == 15, "fifteen styles have visual states");
static_assert(CountSource(kSetters, ValueSource::States) == std::size(kGroupLists),
              "each group list is the value of one style setter");
static_assert(SumStates(kGroupLists) == std::size(kStates), "every state belongs to a group");
static_assert(std::size(kStates) == 34, "the groups hold 34 states");
static_assert(SumSetters(kStates) == std::size(kStateSetters), "every state setter has a state");
static_assert(std::size(kStateSetters) == 25, "the states hold 25 setters");
static_assert(CountSource(kSetters, ValueSource::Pair) +
                      CountSource(kStateSetters, ValueSource::Pair) ==
                  74,
              "74 light/dark pairs");
static_assert(CountSource(kSetters, ValueSource::Lookup) == 5, "five single look-ups");
static_assert(CountSource(kSetters, ValueSource::PresetColor) == 10, "ten transparent backgrounds");
static_assert(CountSource(kSetters, ValueSource::Text) == 10, "ten font settings");

constexpr StyleSheetTables kTables{kStyles, kSetters, kGroupLists, kStates, kStateSetters};

}  // namespace

StyleResources::StyleResources() {
  InitializeContent();
}

void StyleResources::InitializeContent() {
  BuildStyleSheet(*this, kTables, *kType.module);
}

}  // namespace qh
