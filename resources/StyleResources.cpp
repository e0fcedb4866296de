/*
 * Declares the look of the framework's controls as compile-time tables and hands them to the style
 * sheet builder when the dictionary is constructed. Setter rows make up a style or a visual state,
 * states are gathered into a group, and that group is itself the value of one setter in the style,
 * so data runs from the smallest tables up to kStyles. Colour rows hold palette keys rather than
 * colours, each with the position of its reference. A new style therefore takes two edits: its own
 * table, and a row in kStyles at the matching place.
 */
#include "resources/StyleResources.h"

#include "framework/elements/Border.h"
#include "framework/elements/BusyIndicator.h"
#include "framework/elements/Button.h"
#include "framework/elements/CheckBox.h"
#include "framework/elements/ColorBox.h"
#include "framework/elements/DatePicker.h"
#include "framework/elements/Frame.h"
#include "framework/elements/ImageButton.h"
#include "framework/elements/Label.h"
#include "framework/elements/ListView.h"
#include "framework/elements/NavigationPage.h"
#include "framework/elements/PageIndicator.h"
#include "framework/elements/Picker.h"
#include "framework/elements/ProgressBar.h"
#include "framework/elements/RadioButton.h"
#include "framework/elements/RefreshContainer.h"
#include "framework/elements/SearchBar.h"
#include "framework/elements/SearchPanel.h"
#include "framework/elements/Shadow.h"
#include "framework/elements/Shell.h"
#include "framework/elements/Slider.h"
#include "framework/elements/SwipeAction.h"
#include "framework/elements/Switch.h"
#include "framework/elements/TabbedPage.h"
#include "framework/elements/TextEditor.h"
#include "framework/elements/TextField.h"
#include "framework/elements/TextSpan.h"
#include "framework/elements/TimePicker.h"
#include "framework/styling/StyleSheetBuilder.h"
#include "framework/styling/VisualStates.h"
#include "resources/Fonts.h"
#include "resources/PaletteKeys.h"

namespace qh {
namespace {

using namespace palette;
using namespace ui::sheet;
using ui::At;
using E = ui::VisualElement;
using V = ui::View;
namespace st = ui::states;

// Rows name the font by its alias, HarborSans, and not by its file, so replacing the font file
// leaves the styles untouched.
constexpr std::string_view kFont = PrimaryFont.alias;
// A reference, because a compile-time table needs only the address of the framework's colour; the
// pointer stored there need not be a constant.
constexpr const ui::ColorPtr& kClear = ui::Colors::Transparent;
// Gives a name to the second argument of Implicit. The Page and Shell rows pass it; the other
// implicit rows leave it at its default.
constexpr bool kDerivedTypesToo = true;

// Each style is declared with its setters; a style with visual states declares the setters of
// each state first, then the states, then itself. Colours name palette keys: a pair is
// (light, dark). A row whose property is not one of its style's target type does not compile.

// clang-format off
// BusyIndicator
constexpr auto kBusyIndicator = SettersOf<ui::BusyIndicator>({
    {ui::BusyIndicator::Color,  Pair(Iris, Snow),  At(8, 34)},
});

// PageIndicator
constexpr auto kPageIndicator = SettersOf<ui::PageIndicator>({
    {ui::PageIndicator::DotColor,          Pair(Silver, Steel),  At(12, 43)},
    {ui::PageIndicator::SelectedDotColor,  Pair(Onyx, Mist),     At(13, 51)},
});

// Border
constexpr auto kBorder = SettersOf<ui::Border>({
    {ui::Border::Stroke,           Pair(Silver, Steel),  At(17, 35)},
    {ui::Border::StrokeShape,      New<ui::RectangleShape>()},
    {ui::Border::StrokeThickness,  Double(1)},
});

// ColorBox
constexpr auto kColorBox = SettersOf<ui::ColorBox>({
    {E::BackgroundColor,  Pair(Onyx, Silver),  At(23, 44)},
});

// Button
constexpr auto kButtonDisabled = SettersOf<ui::Button>({
    {ui::Button::TextColor,  Pair(Onyx, Silver),  At(42, 58)},
    {E::BackgroundColor,     Pair(Silver, Iron),  At(43, 64)},
});
// A state lists just what differs from the style. Normal and PointerOver carry no setters, so they
// add nothing to kButton's rows, while Disabled replaces the text and background colours and
// leaves font, padding and sizes alone.
constexpr auto kButtonStates = StatesOf<ui::Button>({
    State(st::kNormal),
    State(st::kDisabled, kButtonDisabled),
    State(st::kPointerOver),
});
// In light mode an enabled button has white text on #512BD4, in dark mode #242424 on #AC99EA.
// Disabled, that becomes #141414 on #C8C8C8 and #C8C8C8 on #404040. The wrapper around a literal
// states its type: CornerRadius is an Int32 here but a Single in kFrame, so rows cannot be copied
// between the two unchanged.
constexpr auto kButton = SettersOf<ui::Button>({
    {ui::Button::TextColor,     Pair(Snow, Graphite),  At(27, 38)},
    {E::BackgroundColor,        Pair(Iris, IrisHaze),  At(28, 44)},
    {ui::Button::FontFamily,    Text(kFont)},
    {ui::Button::FontSize,      Double(14)},
    {ui::Button::BorderWidth,   Double(0)},
    {ui::Button::CornerRadius,  Int32(8)},
    {ui::Button::Padding,       Spacing(14, 10)},
    {E::MinimumHeight,          Double(44)},
    {E::MinimumWidth,           Double(44)},
    {E::VisualStates,           Group(st::kCommonGroup, kButtonStates)},
});

// CheckBox
constexpr auto kCheckBoxDisabled = SettersOf<ui::CheckBox>({
    {ui::CheckBox::Color,  Pair(Pewter, Iron),  At(62, 54)},
});
// Stands between the setters it uses and the style that uses it, since a constant's initializer
// can only refer to names already declared.
constexpr auto kCheckBoxStates = StatesOf<ui::CheckBox>({
    State(st::kNormal),
    State(st::kDisabled, kCheckBoxDisabled),
});
// Style and disabled state set the same property, so the box goes from #512BD4 to #ACACAC in light
// mode and from white to #404040 in dark mode. The two sizes are lower bounds: a layout may still
// make the control larger.
constexpr auto kCheckBox = SettersOf<ui::CheckBox>({
    {ui::CheckBox::Color,  Pair(Iris, Snow),  At(53, 34)},
    {E::MinimumHeight,     Double(44)},
    {E::MinimumWidth,      Double(44)},
    {E::VisualStates,      Group(st::kCommonGroup, kCheckBoxStates)},
});

// DatePicker
constexpr auto kDatePickerDisabled = SettersOf<ui::DatePicker>({
    {ui::DatePicker::TextColor,  Pair(Silver, Steel),  At(83, 58)},
});
// Disabled text is Silver or Steel here but Pewter or Iron in the time picker, #C8C8C8 against
// #ACACAC in light mode, so a change to one table does not carry over to the other.
constexpr auto kDatePickerStates = StatesOf<ui::DatePicker>({
    State(st::kNormal),
    State(st::kDisabled, kDatePickerDisabled),
});
// The transparent background is a framework preset and not a palette key, which is why its row has
// neither a light and dark half nor a reference position.
constexpr auto kDatePicker = SettersOf<ui::DatePicker>({
    {ui::DatePicker::TextColor,   Pair(Carbon, Snow),  At(71, 38)},
    {E::BackgroundColor,          Preset(kClear)},
    {ui::DatePicker::FontFamily,  Text(kFont)},
    {ui::DatePicker::FontSize,    Double(14)},
    {E::MinimumHeight,            Double(44)},
    {E::MinimumWidth,             Double(44)},
    {E::VisualStates,             Group(st::kCommonGroup, kDatePickerStates)},
});

// TextEditor
constexpr auto kTextEditorDisabled = SettersOf<ui::TextEditor>({
    {ui::TextEditor::TextColor,  Pair(Pewter, Iron),  At(105, 58)},
});
// Disabling changes the text colour alone. The placeholder has no row in this state, unlike in the
// search bar, whose disabled state sets both.
constexpr auto kTextEditorStates = StatesOf<ui::TextEditor>({
    State(st::kNormal),
    State(st::kDisabled, kTextEditorDisabled),
});
// Positions run through the style's own rows first (92, then 96) and go on in its disabled state
// (105), although C++ needs the state declared above the style. Numbers given to new rows should
// follow the same order, as PositionsAscend checks kStyles at compile time.
constexpr auto kTextEditor = SettersOf<ui::TextEditor>({
    {ui::TextEditor::TextColor,         Pair(Ink, Snow),      At(92, 38)},
    {E::BackgroundColor,                Preset(kClear)},
    {ui::TextEditor::FontFamily,        Text(kFont)},
    {ui::TextEditor::FontSize,          Double(14)},
    {ui::TextEditor::PlaceholderColor,  Pair(Silver, Steel),  At(96, 45)},
    {E::MinimumHeight,                  Double(44)},
    {E::MinimumWidth,                   Double(44)},
    {E::VisualStates,                   Group(st::kCommonGroup, kTextEditorStates)},
});

// TextField
constexpr auto kTextFieldDisabled = SettersOf<ui::TextField>({
    {ui::TextField::TextColor,  Pair(Pewter, Iron),  At(127, 58)},
});
// Uses the same greys as the text editor's states, yet cannot share them, because setters and
// states are typed by the control they target.
constexpr auto kTextFieldStates = StatesOf<ui::TextField>({
    State(st::kNormal),
    State(st::kDisabled, kTextFieldDisabled),
});
// Repeats the text editor's values property by property. The two controls look alike only as long
// as both tables are edited together.
constexpr auto kTextField = SettersOf<ui::TextField>({
    {ui::TextField::TextColor,         Pair(Ink, Snow),      At(114, 38)},
    {E::BackgroundColor,               Preset(kClear)},
    {ui::TextField::FontFamily,        Text(kFont)},
    {ui::TextField::FontSize,          Double(14)},
    {ui::TextField::PlaceholderColor,  Pair(Silver, Steel),  At(118, 45)},
    {E::MinimumHeight,                 Double(44)},
    {E::MinimumWidth,                  Double(44)},
    {E::VisualStates,                  Group(st::kCommonGroup, kTextFieldStates)},
});

// Frame
constexpr auto kFrame = SettersOf<ui::Frame>({
    {ui::Frame::HasShadow,     Bool(false)},
    {ui::Frame::BorderColor,   Pair(Silver, Onyx),  At(137, 40)},
    {ui::Frame::CornerRadius,  Single(8)},
});

// ImageButton
constexpr auto kImageButtonDisabled = SettersOf<ui::ImageButton>({
    {E::Opacity,  Double(0.5)},
});
// Disabled fades the whole control to half its opacity instead of swapping palette colours, so it
// works alike in light and dark mode and needs no look-up.
constexpr auto kImageButtonStates = StatesOf<ui::ImageButton>({
    State(st::kNormal),
    State(st::kDisabled, kImageButtonDisabled),
    State(st::kPointerOver),
});
// Opacity is spelled out as 1 to be the counterpart of the disabled state's 0.5. The zero border
// width and corner radius leave the image square and without a frame.
constexpr auto kImageButton = SettersOf<ui::ImageButton>({
    {E::Opacity,                     Double(1)},
    {ui::ImageButton::BorderColor,   Preset(kClear)},
    {ui::ImageButton::BorderWidth,   Double(0)},
    {ui::ImageButton::CornerRadius,  Int32(0)},
    {E::MinimumHeight,               Double(44)},
    {E::MinimumWidth,                Double(44)},
    {E::VisualStates,                Group(st::kCommonGroup, kImageButtonStates)},
});

// Label
constexpr auto kLabelDisabled = SettersOf<ui::Label>({
    {ui::Label::TextColor,  Pair(Pewter, Iron),  At(174, 58)},
});
// These states belong to the unkeyed label style alone; kHeading and kSubheading list no state
// group of their own.
constexpr auto kLabelStates = StatesOf<ui::Label>({
    State(st::kNormal),
    State(st::kDisabled, kLabelDisabled),
});
// Chosen by control type, whereas the two keyed tables below target the same type but are asked
// for by name. Those set size, colour and centring but no font family, so a change to the font
// here is not a change to their rows.
constexpr auto kLabel = SettersOf<ui::Label>({
    {ui::Label::TextColor,   Pair(Ink, Snow),  At(164, 38)},
    {E::BackgroundColor,     Preset(kClear)},
    {ui::Label::FontFamily,  Text(kFont)},
    {ui::Label::FontSize,    Double(14)},
    {E::VisualStates,        Group(st::kCommonGroup, kLabelStates)},
});

// TextSpan
constexpr auto kTextSpan = SettersOf<ui::TextSpan>({
    {ui::TextSpan::TextColor,  Pair(Ink, Snow),  At(183, 38)},
});

// Label, keyed: the page heading
constexpr auto kHeading = SettersOf<ui::Label>({
    {ui::Label::TextColor,      Pair(DeepNight, Snow),  At(187, 38)},
    {ui::Label::FontSize,       Double(32)},
    {V::HorizontalPlacement,    Preset(ui::Placement::Center)},
    {ui::Label::TextAlignment,  Enum(ui::TextAlignment::Center)},
});

// Label, keyed: the page subheading
constexpr auto kSubheading = SettersOf<ui::Label>({
    {ui::Label::TextColor,      Pair(DeepNight, Snow),  At(194, 38)},
    {ui::Label::FontSize,       Double(24)},
    {V::HorizontalPlacement,    Preset(ui::Placement::Center)},
    {ui::Label::TextAlignment,  Enum(ui::TextAlignment::Center)},
});

// ListView
constexpr auto kListView = SettersOf<ui::ListView>({
    {ui::ListView::SeparatorColor,  Pair(Silver, Steel),   At(201, 43)},
    {ui::ListView::RefreshColor,    Pair(Carbon, Silver),  At(202, 48)},
});

// Picker
constexpr auto kPickerDisabled = SettersOf<ui::Picker>({
    {ui::Picker::TextColor,   Pair(Pewter, Iron),  At(219, 58)},
    {ui::Picker::TitleColor,  Pair(Pewter, Iron),  At(220, 59)},
});
// Text and title have to dim together: without its own row here, the title would have no disabled
// colour beside the faded text.
constexpr auto kPickerStates = StatesOf<ui::Picker>({
    State(st::kNormal),
    State(st::kDisabled, kPickerDisabled),
});
// Text and title share #212121 in light mode but part in dark mode, where the text is white and
// the title #C8C8C8. Disabled, they meet again at #ACACAC or #404040.
constexpr auto kPicker = SettersOf<ui::Picker>({
    {ui::Picker::TextColor,   Pair(Carbon, Snow),    At(206, 38)},
    {ui::Picker::TitleColor,  Pair(Carbon, Silver),  At(207, 39)},
    {E::BackgroundColor,      Preset(kClear)},
    {ui::Picker::FontFamily,  Text(kFont)},
    {ui::Picker::FontSize,    Double(14)},
    {E::MinimumHeight,        Double(44)},
    {E::MinimumWidth,         Double(44)},
    {E::VisualStates,         Group(st::kCommonGroup, kPickerStates)},
});

// ProgressBar
constexpr auto kProgressBarDisabled = SettersOf<ui::ProgressBar>({
    {ui::ProgressBar::ProgressColor,  Pair(Pewter, Iron),  At(236, 62)},
});
// The disabled state replaces the one colour that kProgressBar sets, so nothing of the brand
// colour is left in these rows once the bar is disabled.
constexpr auto kProgressBarStates = StatesOf<ui::ProgressBar>({
    State(st::kNormal),
    State(st::kDisabled, kProgressBarDisabled),
});
// Sets no minimum size, in contrast to the check box or the pickers, so the bar's height and width
// are left to the control and its layout.
constexpr auto kProgressBar = SettersOf<ui::ProgressBar>({
    {ui::ProgressBar::ProgressColor,  Pair(Iris, Snow),  At(229, 42)},
    {E::VisualStates,                 Group(st::kCommonGroup, kProgressBarStates)},
});

// RadioButton
constexpr auto kRadioButtonDisabled = SettersOf<ui::RadioButton>({
    {ui::RadioButton::TextColor,  Pair(Pewter, Iron),  At(257, 58)},
});
// Dims the text alone; the background is transparent in the style and has no disabled value.
constexpr auto kRadioButtonStates = StatesOf<ui::RadioButton>({
    State(st::kNormal),
    State(st::kDisabled, kRadioButtonDisabled),
});
// Disabled text moves towards the page background, which is white in light mode and #1F1F1F in
// dark mode. That is why light mode goes from black up to #ACACAC, while dark mode goes from white
// down to #404040.
constexpr auto kRadioButton = SettersOf<ui::RadioButton>({
    {E::BackgroundColor,           Preset(kClear)},
    {ui::RadioButton::TextColor,   Pair(Ink, Snow),  At(246, 38)},
    {ui::RadioButton::FontFamily,  Text(kFont)},
    {ui::RadioButton::FontSize,    Double(14)},
    {E::MinimumHeight,             Double(44)},
    {E::MinimumWidth,              Double(44)},
    {E::VisualStates,              Group(st::kCommonGroup, kRadioButtonStates)},
});

// RefreshContainer
constexpr auto kRefreshContainer = SettersOf<ui::RefreshContainer>({
    {ui::RefreshContainer::RefreshColor,  Pair(Carbon, Silver),  At(266, 41)},
});

// SearchBar
constexpr auto kSearchBarDisabled = SettersOf<ui::SearchBar>({
    {ui::SearchBar::TextColor,         Pair(Pewter, Iron),  At(284, 58)},
    {ui::SearchBar::PlaceholderColor,  Pair(Pewter, Iron),  At(285, 65)},
});
// Text and placeholder both get a disabled colour because either may be showing: the placeholder
// stands in while the field is empty.
constexpr auto kSearchBarStates = StatesOf<ui::SearchBar>({
    State(st::kNormal),
    State(st::kDisabled, kSearchBarDisabled),
});
// Lookup names one key for both appearances, where Pair chooses between two, so placeholder and
// cancel button are #6E6E6E in light and dark alike. The disabled state has no row for the cancel
// button and so gives it no other colour.
constexpr auto kSearchBar = SettersOf<ui::SearchBar>({
    {ui::SearchBar::TextColor,          Pair(Carbon, Snow),  At(270, 38)},
    {ui::SearchBar::PlaceholderColor,   Lookup(Steel),       At(271, 45)},
    {ui::SearchBar::CancelButtonColor,  Lookup(Steel),       At(272, 46)},
    {E::BackgroundColor,                Preset(kClear)},
    {ui::SearchBar::FontFamily,         Text(kFont)},
    {ui::SearchBar::FontSize,           Double(14)},
    {E::MinimumHeight,                  Double(44)},
    {E::MinimumWidth,                   Double(44)},
    {E::VisualStates,                   Group(st::kCommonGroup, kSearchBarStates)},
});

// SearchPanel
constexpr auto kSearchPanelDisabled = SettersOf<ui::SearchPanel>({
    {ui::SearchPanel::TextColor,         Pair(Pewter, Iron),  At(305, 58)},
    {ui::SearchPanel::PlaceholderColor,  Pair(Pewter, Iron),  At(306, 65)},
});
// Matches the search bar's disabled colours, but through the properties of ui::SearchPanel, so a
// new grey has to be entered in both tables.
constexpr auto kSearchPanelStates = StatesOf<ui::SearchPanel>({
    State(st::kNormal),
    State(st::kDisabled, kSearchPanelDisabled),
});
// The background is set through the control's own name and not through E, as it also is for
// SwipeAction. E serves here for the visual states alone, and no minimum sizes are set.
constexpr auto kSearchPanel = SettersOf<ui::SearchPanel>({
    {ui::SearchPanel::TextColor,         Pair(Carbon, Snow),  At(294, 38)},
    {ui::SearchPanel::PlaceholderColor,  Lookup(Steel),       At(295, 45)},
    {ui::SearchPanel::BackgroundColor,   Preset(kClear)},
    {ui::SearchPanel::FontFamily,        Text(kFont)},
    {ui::SearchPanel::FontSize,          Double(14)},
    {E::VisualStates,                    Group(st::kCommonGroup, kSearchPanelStates)},
});

// Shadow
constexpr auto kShadow = SettersOf<ui::Shadow>({
    {ui::Shadow::Radius,   Single(15)},
    {ui::Shadow::Opacity,  Single(0.5f)},
    {ui::Shadow::Color,    Pair(Snow, Snow),  At(317, 34)},
    {ui::Shadow::Offset,   PointOf(10, 10)},
});

// Slider
constexpr auto kSliderDisabled = SettersOf<ui::Slider>({
    {ui::Slider::MinimumTrackColor,  Pair(Pewter, Iron),  At(331, 66)},
    {ui::Slider::MaximumTrackColor,  Pair(Pewter, Iron),  At(332, 66)},
    {ui::Slider::ThumbColor,         Pair(Pewter, Iron),  At(333, 59)},
});
// Both track parts and the thumb take the same grey, #ACACAC in light mode and #404040 in dark
// mode, so on a disabled slider the value is read from the thumb's place and not from colour.
constexpr auto kSliderStates = StatesOf<ui::Slider>({
    State(st::kNormal),
    State(st::kDisabled, kSliderDisabled),
});
// The track up to the thumb, and the thumb itself, are #512BD4 in light mode and white in dark
// mode, against a remainder of #C8C8C8 or #404040. As #404040 is also the dark disabled grey, the
// remainder does not change in dark mode when the slider is disabled.
constexpr auto kSlider = SettersOf<ui::Slider>({
    {ui::Slider::MinimumTrackColor,  Pair(Iris, Snow),    At(322, 46)},
    {ui::Slider::MaximumTrackColor,  Pair(Silver, Iron),  At(323, 46)},
    {ui::Slider::ThumbColor,         Pair(Iris, Snow),    At(324, 39)},
    {E::VisualStates,                Group(st::kCommonGroup, kSliderStates)},
});

// SwipeAction
constexpr auto kSwipeAction = SettersOf<ui::SwipeAction>({
    {ui::SwipeAction::BackgroundColor,  Pair(Snow, Ink),  At(342, 44)},
});

// Switch
constexpr auto kSwitchDisabled = SettersOf<ui::Switch>({
    {ui::Switch::OnColor,     Pair(Pewter, Iron),  At(354, 56)},
    {ui::Switch::ThumbColor,  Pair(Pewter, Iron),  At(355, 59)},
});
// Switched on, light mode shows a #512BD4 thumb on a pale #DFD8F7 track, and dark mode a white
// thumb on #C8C8C8.
constexpr auto kSwitchOn = SettersOf<ui::Switch>({
    {ui::Switch::OnColor,     Pair(LilacMist, Silver),  At(360, 56)},
    {ui::Switch::ThumbColor,  Pair(Iris, Snow),         At(361, 59)},
});
// Sets the thumb alone, to #919191 or #6E6E6E, since OnColor describes the other position of the
// switch.
constexpr auto kSwitchOff = SettersOf<ui::Switch>({
    {ui::Switch::ThumbColor,  Pair(Slate, Steel),  At(366, 59)},
});
// Beside Normal and Disabled, the switch has a state for each of its two values, so its colours
// depend on whether it is on. All four sit in the one common group, and Normal is the only one
// without setters.
constexpr auto kSwitchStates = StatesOf<ui::Switch>({
    State(st::kNormal),
    State(st::kDisabled, kSwitchDisabled),
    State(st::kOn, kSwitchOn),
    State(st::kOff, kSwitchOff),
});
// These are the values beneath the states: On replaces both colours, Off just the thumb. To
// recolour a switch that is on, edit kSwitchOn and not these rows. The thumb is a Lookup and thus
// white in both appearances.
constexpr auto kSwitch = SettersOf<ui::Switch>({
    {ui::Switch::OnColor,     Pair(Iris, Snow),  At(346, 36)},
    {ui::Switch::ThumbColor,  Lookup(Snow),      At(347, 39)},
    {E::VisualStates,         Group(st::kCommonGroup, kSwitchStates)},
});

// TimePicker
constexpr auto kTimePickerDisabled = SettersOf<ui::TimePicker>({
    {ui::TimePicker::TextColor,  Pair(Pewter, Iron),  At(387, 58)},
});
// Takes the text from #212121 to #ACACAC in light mode and from white to #404040 in dark mode.
constexpr auto kTimePickerStates = StatesOf<ui::TimePicker>({
    State(st::kNormal),
    State(st::kDisabled, kTimePickerDisabled),
});
// Holds the same values as kDatePicker under another target type, so the two pickers match while
// enabled; keep them in step when changing either.
constexpr auto kTimePicker = SettersOf<ui::TimePicker>({
    {ui::TimePicker::TextColor,   Pair(Carbon, Snow),  At(375, 38)},
    {E::BackgroundColor,          Preset(kClear)},
    {ui::TimePicker::FontFamily,  Text(kFont)},
    {ui::TimePicker::FontSize,    Double(14)},
    {E::MinimumHeight,            Double(44)},
    {E::MinimumWidth,             Double(44)},
    {E::VisualStates,             Group(st::kCommonGroup, kTimePickerStates)},
});

// Page, and every page type derived from it
constexpr auto kPage = SettersOf<ui::Page>({
    {ui::Page::Padding,   Spacing(0)},
    {E::BackgroundColor,  Pair(Snow, Soot),  At(397, 44)},
});

// Shell, and every shell derived from it
constexpr auto kShell = SettersOf<ui::Shell>({
    {ui::Shell::ChromeBackgroundColor,  Pair(Snow, Soot),      At(401, 50)},
    {ui::Shell::ChromeForegroundColor,  Lookup(Snow),          At(402, 50)},
    {ui::Shell::TitleColor,             Pair(Ink, Wisteria),   At(403, 45)},
    {ui::Shell::DisabledColor,          Pair(Silver, Onyx),    At(404, 48)},
    {ui::Shell::UnselectedColor,        Pair(Silver, Silver),  At(405, 50)},
    {ui::Shell::NavBarHasShadow,        Bool(false)},
    {ui::Shell::TabBarBackgroundColor,  Pair(Snow, Ink),       At(407, 56)},
    {ui::Shell::TabBarForegroundColor,  Pair(Orchid, Snow),    At(408, 56)},
    {ui::Shell::TabBarTitleColor,       Pair(Orchid, Snow),    At(409, 51)},
    {ui::Shell::TabBarUnselectedColor,  Pair(Carbon, Silver),  At(410, 56)},
});

// NavigationPage
constexpr auto kNavigationPage = SettersOf<ui::NavigationPage>({
    {ui::NavigationPage::BarBackgroundColor,  Pair(Snow, Soot),    At(414, 47)},
    {ui::NavigationPage::BarTextColor,        Pair(Silver, Snow),  At(415, 41)},
    {ui::NavigationPage::IconColor,           Pair(Silver, Snow),  At(416, 38)},
});

// TabbedPage
constexpr auto kTabbedPage = SettersOf<ui::TabbedPage>({
    {ui::TabbedPage::BarBackgroundColor,  Pair(Snow, Onyx),    At(420, 47)},
    {ui::TabbedPage::BarTextColor,        Pair(Orchid, Snow),  At(421, 41)},
    {ui::TabbedPage::UnselectedTabColor,  Pair(Silver, Onyx),  At(422, 47)},
    {ui::TabbedPage::SelectedTabColor,    Pair(Onyx, Silver),  At(423, 45)},
});

// The order matters: reference positions have to rise from 8 in kBusyIndicator to 423 in
// kTabbedPage, which is why the keyed heading styles (187 and 194) stand between kTextSpan (183)
// and kListView (201). Implicit rows need no key because the table's type already names the
// control. A style left out of this list still compiles but is not handed to the builder.
constexpr StyleRow kStyles[] = {
    Implicit(kBusyIndicator),
    Implicit(kPageIndicator),
    Implicit(kBorder),
    Implicit(kColorBox),
    Implicit(kButton),
    Implicit(kCheckBox),
    Implicit(kDatePicker),
    Implicit(kTextEditor),
    Implicit(kTextField),
    Implicit(kFrame),
    Implicit(kImageButton),
    Implicit(kLabel),
    Implicit(kTextSpan),
    Keyed(HeadingStyle, kHeading),
    Keyed(SubheadingStyle, kSubheading),
    Implicit(kListView),
    Implicit(kPicker),
    Implicit(kProgressBar),
    Implicit(kRadioButton),
    Implicit(kRefreshContainer),
    Implicit(kSearchBar),
    Implicit(kSearchPanel),
    Implicit(kShadow),
    Implicit(kSlider),
    Implicit(kSwipeAction),
    Implicit(kSwitch),
    Implicit(kTimePicker),
    Implicit(kPage, kDerivedTypesToo),
    Implicit(kShell, kDerivedTypesToo),
    Implicit(kNavigationPage),
    Implicit(kTabbedPage),
};

// clang-format on

static_assert(PositionsAscend(kStyles), "references stand in declaration order");

}  // namespace

// The tables are compile-time constants, so they are ready however early a dictionary is
// constructed.
StyleResources::StyleResources() {
  InitializeContent();
}

// Runs once, from the constructor. A second call would offer the same types and keys to a
// dictionary that has already been given them.
void StyleResources::InitializeContent() {
  // The module is the one named in the header's UI_CREATABLE line, the same that the palette
  // passes along with its look-ups.
  BuildStyleSheet(*this, kStyles, *kType.module);
}

}  // namespace qh
