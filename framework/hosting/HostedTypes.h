#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/core/BindableProperty.h"
#include "framework/elements/Accessibility.h"
#include "framework/elements/Border.h"
#include "framework/elements/BusyIndicator.h"
#include "framework/elements/Button.h"
#include "framework/elements/CheckBox.h"
#include "framework/elements/ColorBox.h"
#include "framework/elements/ContentPage.h"
#include "framework/elements/Frame.h"
#include "framework/elements/Grid.h"
#include "framework/elements/HorizontalStack.h"
#include "framework/elements/Image.h"
#include "framework/elements/ImageButton.h"
#include "framework/elements/Label.h"
#include "framework/elements/PageIndicator.h"
#include "framework/elements/ProgressBar.h"
#include "framework/elements/RadioButton.h"
#include "framework/elements/ScrollView.h"
#include "framework/elements/Shell.h"
#include "framework/elements/ShellContent.h"
#include "framework/elements/ShellItem.h"
#include "framework/elements/Slider.h"
#include "framework/elements/Switch.h"
#include "framework/elements/VerticalStack.h"

namespace ui {

// Where assistive technology takes an element's name from; the one place that says which of
// an element's texts is its name and which its description.
enum class AccessibleName {
  // Its own text (a caption, a label's text, a page's title), which the host shows anyway;
  // Accessibility::Description is then its description, or else Accessibility::Hint.
  OwnText,
  // Accessibility::Description, for an element with no text of its own (a picture);
  // Accessibility::Hint is then its description.
  Description,
};

// What a host hands assistive technology for an element.
struct AccessibleTexts {
  std::optional<std::string_view> name;  // none: the text the host shows is the name
  std::string_view description;
  std::string_view hint;  // shown as a tooltip where the platform has them
};

// One element type as every host shows it: the properties a host keeps in step with the
// element's view, its naming rule, and for a container the properties its children carry for
// it (a cell, a placement), on whose change the host puts that child in place again.
struct HostedType {
  const TypeInfo* type;
  std::span<const BindableProperty* const> follows;
  AccessibleName name = AccessibleName::OwnText;
  std::span<const BindableProperty* const> placesBy = {};
};

namespace hosted {

// clang-format off
inline constexpr const BindableProperty* kShell[] = {
    &Shell::ChromeBackgroundColor,      &Shell::TitleColor,                 &Shell::Title,
    &Accessibility::Description,        &Accessibility::Hint,
};
inline constexpr const BindableProperty* kContentPage[] = {
    &VisualElement::BackgroundColor,    &Page::Padding,                     &Page::Title,
    &VisualElement::IsEnabled,          &Accessibility::Description,        &Accessibility::Hint,
    &Page::DefaultAction,
};
inline constexpr const BindableProperty* kScrollView[] = {
    &VisualElement::IsEnabled,          &View::HorizontalPlacement,
};
inline constexpr const BindableProperty* kVerticalStack[] = {
    &VerticalStack::Padding,            &VerticalStack::Spacing,
    &VisualElement::IsEnabled,          &View::HorizontalPlacement,
};
inline constexpr const BindableProperty* kHorizontalStack[] = {
    &HorizontalStack::Padding,          &HorizontalStack::Spacing,
    &VisualElement::IsEnabled,          &View::HorizontalPlacement,
};
inline constexpr const BindableProperty* kGrid[] = {
    &Grid::ColumnDefinitions,           &Grid::RowDefinitions,              &Grid::ColumnSpacing,
    &Grid::RowSpacing,                  &Grid::Padding,                     &VisualElement::IsEnabled,
    &View::HorizontalPlacement,
};
// What a row and a grid place their children by.
inline constexpr const BindableProperty* kPlacedInRow[] = {
    &View::HorizontalPlacement,         &View::VerticalPlacement,
};
inline constexpr const BindableProperty* kPlacedInCell[] = {
    &Grid::Row,                         &Grid::Column,                      &Grid::RowSpan,
    &Grid::ColumnSpan,                  &View::HorizontalPlacement,         &View::VerticalPlacement,
};
inline constexpr const BindableProperty* kImage[] = {
    &Image::Source,                     &Image::Fit,                        &VisualElement::Height,
    &Accessibility::Description,        &Accessibility::Hint,               &View::HorizontalPlacement,
};
inline constexpr const BindableProperty* kLabel[] = {
    &Label::Text,                       &Label::TextAlignment,              &Label::TextColor,
    &VisualElement::BackgroundColor,    &Label::FontFamily,                 &Label::FontSize,
    &VisualElement::IsEnabled,          &Accessibility::Description,        &Accessibility::Hint,
    &View::HorizontalPlacement,
};
inline constexpr const BindableProperty* kButton[] = {
    &Button::Text,                      &Button::TextColor,                 &VisualElement::BackgroundColor,
    &Button::BorderWidth,               &Button::CornerRadius,              &Button::Padding,
    &Button::FontFamily,                &Button::FontSize,                  &VisualElement::MinimumWidth,
    &VisualElement::MinimumHeight,      &VisualElement::IsEnabled,          &Accessibility::Description,
    &Accessibility::Hint,               &View::HorizontalPlacement,
};
inline constexpr const BindableProperty* kCheckBox[] = {
    &CheckBox::IsChecked,               &CheckBox::Color,                   &VisualElement::MinimumWidth,
    &VisualElement::MinimumHeight,      &VisualElement::IsEnabled,          &Accessibility::Description,
    &Accessibility::Hint,               &View::HorizontalPlacement,
};
inline constexpr const BindableProperty* kRadioButton[] = {
    &RadioButton::IsChecked,            &RadioButton::GroupName,            &RadioButton::Content,
    &RadioButton::TextColor,            &VisualElement::BackgroundColor,    &RadioButton::FontFamily,
    &RadioButton::FontSize,             &VisualElement::MinimumWidth,       &VisualElement::MinimumHeight,
    &VisualElement::IsEnabled,          &Accessibility::Description,        &Accessibility::Hint,
    &View::HorizontalPlacement,
};
inline constexpr const BindableProperty* kSwitch[] = {
    &Switch::IsToggled,                 &Switch::OnColor,                   &Switch::ThumbColor,
    &VisualElement::IsEnabled,          &Accessibility::Description,        &Accessibility::Hint,
    &View::HorizontalPlacement,
};
inline constexpr const BindableProperty* kSlider[] = {
    &Slider::Minimum,                   &Slider::Maximum,                   &Slider::Value,
    &Slider::MinimumTrackColor,         &Slider::MaximumTrackColor,         &Slider::ThumbColor,
    &VisualElement::IsEnabled,          &Accessibility::Description,        &Accessibility::Hint,
    &View::HorizontalPlacement,
};
inline constexpr const BindableProperty* kProgressBar[] = {
    &ProgressBar::Progress,             &ProgressBar::ProgressColor,        &VisualElement::IsEnabled,
    &Accessibility::Description,        &Accessibility::Hint,               &View::HorizontalPlacement,
};
inline constexpr const BindableProperty* kBusyIndicator[] = {
    &BusyIndicator::IsRunning,          &BusyIndicator::Color,              &Accessibility::Description,
    &Accessibility::Hint,               &View::HorizontalPlacement,
};
inline constexpr const BindableProperty* kColorBox[] = {
    &VisualElement::BackgroundColor,    &VisualElement::Opacity,            &VisualElement::Height,
    &VisualElement::MinimumWidth,       &VisualElement::MinimumHeight,      &Accessibility::Description,
    &Accessibility::Hint,               &View::HorizontalPlacement,
};
inline constexpr const BindableProperty* kBorder[] = {
    &Border::Stroke,                    &Border::StrokeShape,               &Border::StrokeThickness,
    &Border::Padding,                   &VisualElement::BackgroundColor,    &VisualElement::IsEnabled,
    &View::HorizontalPlacement,
};
inline constexpr const BindableProperty* kFrame[] = {
    &Frame::BorderColor,                &Frame::CornerRadius,               &Frame::Padding,
    &Frame::HasShadow,                  &Shadow::Radius,                    &Shadow::Opacity,
    &Shadow::Color,                     &Shadow::Offset,                    &VisualElement::BackgroundColor,
    &VisualElement::IsEnabled,          &View::HorizontalPlacement,
};
inline constexpr const BindableProperty* kImageButton[] = {
    &ImageButton::Source,               &ImageButton::BorderColor,          &ImageButton::BorderWidth,
    &ImageButton::CornerRadius,         &VisualElement::Opacity,            &VisualElement::BackgroundColor,
    &VisualElement::MinimumWidth,       &VisualElement::MinimumHeight,      &VisualElement::Height,
    &VisualElement::IsEnabled,          &Accessibility::Description,        &Accessibility::Hint,
    &View::HorizontalPlacement,
};
inline constexpr const BindableProperty* kPageIndicator[] = {
    &PageIndicator::Count,              &PageIndicator::Position,           &PageIndicator::DotColor,
    &PageIndicator::SelectedDotColor,   &VisualElement::IsEnabled,          &Accessibility::Description,
    &Accessibility::Hint,               &View::HorizontalPlacement,
};
// clang-format on

}  // namespace hosted

// Every element type with a view of its own, as every host shows it.
// clang-format off
inline constexpr HostedType kHostedTypes[] = {
    {&Shell::kType,          hosted::kShell},
    {&ContentPage::kType,    hosted::kContentPage},
    {&ScrollView::kType,     hosted::kScrollView},
    {&VerticalStack::kType,  hosted::kVerticalStack},
    {&HorizontalStack::kType,
                             hosted::kHorizontalStack, AccessibleName::OwnText, hosted::kPlacedInRow},
    {&Grid::kType,           hosted::kGrid,          AccessibleName::OwnText, hosted::kPlacedInCell},
    {&Image::kType,          hosted::kImage,         AccessibleName::Description},
    {&Label::kType,          hosted::kLabel},
    {&Button::kType,         hosted::kButton},
    {&Switch::kType,         hosted::kSwitch,        AccessibleName::Description},
    {&CheckBox::kType,       hosted::kCheckBox,      AccessibleName::Description},
    {&RadioButton::kType,    hosted::kRadioButton},
    {&Slider::kType,         hosted::kSlider,        AccessibleName::Description},
    {&ProgressBar::kType,    hosted::kProgressBar,   AccessibleName::Description},
    {&BusyIndicator::kType,  hosted::kBusyIndicator, AccessibleName::Description},
    {&ColorBox::kType,       hosted::kColorBox,      AccessibleName::Description},
    {&Border::kType,         hosted::kBorder},
    {&Frame::kType,          hosted::kFrame},
    {&ImageButton::kType,    hosted::kImageButton,   AccessibleName::Description},
    {&PageIndicator::kType,  hosted::kPageIndicator, AccessibleName::Description},
};
// clang-format on

// One row of a host's handler table; a null handler says the type is drawn by its parent.
template <class Handler>
struct HandlerRow {
  const TypeInfo* type;
  const Handler* handler;
};

// Whether `a` and `b` are the same type. At compile time GCC under AddressSanitizer refuses to
// compare the addresses of two distinct types, so the checks compare names there (each
// framework type's name is its own).
constexpr bool IsSameType(const TypeInfo* a, const TypeInfo* b) {
  if (std::is_constant_evaluated()) return a->name == b->name;
  return a == b;
}

// Element types a host meets that have no view of their own: their parent's handler draws
// them (the shell draws its items and shows the current page itself; a frame, its shadow).
inline constexpr const TypeInfo* kDrawnByParent[] = {&ShellItem::kType, &ShellContent::kType,
                                                     &Shadow::kType};

// How many of `Handlers` show `type`.
template <class... Handlers>
constexpr int TimesShown(const TypeInfo* type) {
  return (0 + ... + (IsSameType(Handlers::kShows, type) ? 1 : 0));
}

// Whether `type` itself is hosted (by names, not by comparing an address with null, which GCC
// under AddressSanitizer refuses at compile time).
constexpr bool IsHosted(const TypeInfo& type) {
  for (const HostedType& hosted : kHostedTypes) {
    if (IsSameType(hosted.type, &type)) return true;
  }
  return false;
}

// The checks of a platform's handler table, one instantiation per hosted type and per handler,
// so that the compiler's message names the type or the handler at fault.
template <const TypeInfo* kHosted, class... Handlers>
struct HostedTypeShownOnce {
  static_assert(TimesShown<Handlers...>(kHosted) == 1,
                "the hosted type in this instantiation has no handler, or more than one");
  static constexpr bool kChecked = true;
};
template <class Handler>
struct HandlerShowsAHostedType {
  static_assert(IsHosted(*Handler::kShows),
                "the handler in this instantiation shows a type that is not hosted");
  static constexpr bool kChecked = true;
};
template <class Handler, class... Handlers>
struct HandlerAloneForItsType {
  static_assert(TimesShown<Handlers...>(Handler::kShows) == 1,
                "the type the handler in this instantiation shows has another handler too");
  static constexpr bool kChecked = true;
};
// Every hosted type shown once; that each handler shows a hosted type is SomeHandlerRowsOf's
// check, which every table passes through.
template <class... Handlers, std::size_t... I>
constexpr bool ShowsEachHostedTypeOnce(std::index_sequence<I...>) {
  return (HostedTypeShownOnce<kHostedTypes[I].type, Handlers...>::kChecked && ...);
}
template <class... Handlers>
constexpr bool ShowsSomeHostedTypesOnce() {
  return ((HandlerShowsAHostedType<Handlers>::kChecked &&
           HandlerAloneForItsType<Handlers, Handlers...>::kChecked) &&
          ...);
}

// The one instance of each handler class.
template <class Handler>
inline const Handler kHandler{};

// A handler table of some of a platform's handlers (each names the type it shows as `kShows`),
// derived from `Base`, and the types drawn by their parents: a program's, which links the
// handlers of the types its pages show and no others. A type in neither is refused by the host.
template <class Base, class... Handlers>
std::span<const HandlerRow<Base>> SomeHandlerRowsOf() {
  static_assert(ShowsSomeHostedTypesOnce<Handlers...>());
  static constexpr auto kRows = [] {
    std::array<HandlerRow<Base>, sizeof...(Handlers) + std::size(kDrawnByParent)> rows{};
    std::size_t i = 0;
    ((rows[i++] = {Handlers::kShows, &kHandler<Handlers>}), ...);
    for (const TypeInfo* type : kDrawnByParent) rows[i++] = {type, nullptr};
    return rows;
  }();
  return kRows;
}

// A platform's whole handler table: as above, and a platform that leaves a hosted type without
// a handler does not compile.
template <class Base, class... Handlers>
std::span<const HandlerRow<Base>> HandlerRowsOf() {
  static_assert(
      ShowsEachHostedTypeOnce<Handlers...>(std::make_index_sequence<std::size(kHostedTypes)>()));
  return SomeHandlerRowsOf<Base, Handlers...>();
}

// A platform's handlers as one type: what the build lists from the host's handler folder.
template <class... Handlers>
struct HandlerList {};

template <class Base, class... Handlers>
std::span<const HandlerRow<Base>> HandlerRowsOf(HandlerList<Handlers...>) {
  return HandlerRowsOf<Base, Handlers...>();
}

// A table with `HandlerOf<type>` for every hosted type, and `Extra...` after them: for tables
// whose handlers differ only in the type they show (the tests'), so that they follow the list.
template <class Base, template <const TypeInfo*> class HandlerOf, class... Extra>
std::span<const HandlerRow<Base>> HandlerRowsForEachHostedType() {
  return []<std::size_t... I>(std::index_sequence<I...>) {
    return HandlerRowsOf<Base, HandlerOf<kHostedTypes[I].type>..., Extra...>();
  }(std::make_index_sequence<std::size(kHostedTypes)>());
}

// The declaration of `type` itself (not of a base type), or null.
constexpr const HostedType* FindHostedType(const TypeInfo& type) {
  for (const HostedType& hosted : kHostedTypes) {
    if (IsSameType(hosted.type, &type)) return &hosted;
  }
  return nullptr;
}

// What the children of a `type` carry for it; empty when it is not hosted or places its
// children by nothing they carry.
constexpr std::span<const BindableProperty* const> PlacedBy(const TypeInfo& type) {
  const HostedType* hosted = FindHostedType(type);
  return hosted != nullptr ? hosted->placesBy : std::span<const BindableProperty* const>();
}

// What `type` itself declares a host must follow; empty when it is not hosted.
constexpr std::span<const BindableProperty* const> DeclaredFollows(const TypeInfo& type) {
  const HostedType* hosted = FindHostedType(type);
  return hosted != nullptr ? hosted->follows : std::span<const BindableProperty* const>();
}

// The row for `type`, or for its nearest base type that has one; null when none has.
template <class Handler>
constexpr const HandlerRow<Handler>* FindRow(std::span<const HandlerRow<Handler>> rows,
                                             const TypeInfo& type) {
  for (const TypeInfo* t = &type; t != nullptr; t = t->base) {
    for (const auto& row : rows) {
      if (row.type == t) return &row;
    }
  }
  return nullptr;
}

// Where a handler's mapping table and its type's declaration disagree: each stops the check at
// the property at fault, so that the compiler names it after the function's name.
constexpr bool PropertyLeftUnmapped(const BindableProperty& property) {
  return StopAtProperty(property);
}
constexpr bool PropertyNotDeclaredByTheType(const BindableProperty& property) {
  return StopAtProperty(property);
}

// True when `mappings` names every property `type` declares; a handler that leaves one out
// would show a stale value after it changes.
template <class Mapping, std::size_t N>
constexpr bool MapsEveryDeclaredProperty(const Mapping (&mappings)[N], const TypeInfo& type) {
  for (const BindableProperty* property : DeclaredFollows(type)) {
    bool mapped = false;
    for (const Mapping& mapping : mappings) mapped = mapped || mapping.property == property;
    if (!mapped) return PropertyLeftUnmapped(*property);
  }
  return true;
}

// True when `mappings` names only properties `type` declares: the declaration stays the one
// list of what a host follows.
template <class Mapping, std::size_t N>
constexpr bool MapsOnlyDeclaredProperties(const Mapping (&mappings)[N], const TypeInfo& type) {
  for (const Mapping& mapping : mappings) {
    bool declared = false;
    for (const BindableProperty* property : DeclaredFollows(type)) {
      declared = declared || mapping.property == property;
    }
    if (!declared) return PropertyNotDeclaredByTheType(*mapping.property);
  }
  return true;
}

// What assistive technology reads for `element`, by its type's naming rule.
AccessibleTexts AccessibleTextsOf(const Element& element);

}  // namespace ui

// Checks a handler's mapping table against its type's declaration, at compile time; the
// compiler's message names the type and the property at fault. GCC under AddressSanitizer
// cannot compare the addresses of two properties at compile time, so there the check is left
// to the other builds (the plain build of the test command among them).
#if defined(__SANITIZE_ADDRESS__)
#define UI_CHECK_MAPPINGS(mappings, type) static_assert(sizeof(mappings) > 0)
#else
#define UI_CHECK_MAPPINGS(mappings, type)                                                 \
  static_assert(::ui::MapsEveryDeclaredProperty(mappings, type),                          \
                "the handler of " #type " leaves a property its type declares unmapped"); \
  static_assert(::ui::MapsOnlyDeclaredProperties(mappings, type),                         \
                "the handler of " #type " maps a property its type does not declare")
#endif
