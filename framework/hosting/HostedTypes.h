#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "framework/core/BindableProperty.h"
#include "framework/elements/Accessibility.h"
#include "framework/elements/Button.h"
#include "framework/elements/ContentPage.h"
#include "framework/elements/Image.h"
#include "framework/elements/Label.h"
#include "framework/elements/ScrollView.h"
#include "framework/elements/Shell.h"
#include "framework/elements/ShellContent.h"
#include "framework/elements/ShellItem.h"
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
// element's view, and its naming rule.
struct HostedType {
  const TypeInfo* type;
  std::span<const BindableProperty* const> follows;
  AccessibleName name = AccessibleName::OwnText;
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
// clang-format on

}  // namespace hosted

// Every element type with a view of its own, as every host shows it.
// clang-format off
inline constexpr HostedType kHostedTypes[] = {
    {&Shell::kType,          hosted::kShell},
    {&ContentPage::kType,    hosted::kContentPage},
    {&ScrollView::kType,     hosted::kScrollView},
    {&VerticalStack::kType,  hosted::kVerticalStack},
    {&Image::kType,          hosted::kImage,         AccessibleName::Description},
    {&Label::kType,          hosted::kLabel},
    {&Button::kType,         hosted::kButton},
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
// them (the shell draws its items and shows the current page itself).
inline constexpr const TypeInfo* kDrawnByParent[] = {&ShellItem::kType, &ShellContent::kType};

// True when `Handlers` show, between them, each hosted type once.
template <class... Handlers>
constexpr bool ShowsEachHostedTypeOnce() {
  const TypeInfo* shown[] = {Handlers::kShows...};
  if (sizeof...(Handlers) != std::size(kHostedTypes)) return false;
  for (const HostedType& hosted : kHostedTypes) {
    int times = 0;
    for (const TypeInfo* type : shown) times += IsSameType(type, hosted.type) ? 1 : 0;
    if (times != 1) return false;
  }
  return true;
}

// The one instance of each handler class.
template <class Handler>
inline const Handler kHandler{};

// A platform's handler table: its handlers (each names the type it shows as `kShows`), derived
// from `Base`, and the types drawn by their parents. A type in neither is refused by the host;
// a platform that leaves a hosted type without a handler does not compile.
template <class Base, class... Handlers>
std::span<const HandlerRow<Base>> HandlerRowsOf() {
  static_assert(ShowsEachHostedTypeOnce<Handlers...>(),
                "a platform shows each hosted type with exactly one handler");
  static constexpr auto kRows = [] {
    std::array<HandlerRow<Base>, sizeof...(Handlers) + std::size(kDrawnByParent)> rows{};
    std::size_t i = 0;
    ((rows[i++] = {Handlers::kShows, &kHandler<Handlers>}), ...);
    for (const TypeInfo* type : kDrawnByParent) rows[i++] = {type, nullptr};
    return rows;
  }();
  return kRows;
}

// The declaration of `type` itself (not of a base type), or null.
constexpr const HostedType* FindHostedType(const TypeInfo& type) {
  for (const HostedType& hosted : kHostedTypes) {
    if (IsSameType(hosted.type, &type)) return &hosted;
  }
  return nullptr;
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

// True when `mappings` names every property `type` declares; a handler that leaves one out
// would show a stale value after it changes.
template <class Mapping, std::size_t N>
constexpr bool MapsEveryDeclaredProperty(const Mapping (&mappings)[N], const TypeInfo& type) {
  for (const BindableProperty* property : DeclaredFollows(type)) {
    bool mapped = false;
    for (const Mapping& mapping : mappings) mapped = mapped || mapping.property == property;
    if (!mapped) return false;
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
    if (!declared) return false;
  }
  return true;
}

// What assistive technology reads for `element`, by its type's naming rule.
AccessibleTexts AccessibleTextsOf(const Element& element);

}  // namespace ui

// Checks a handler's mapping table against its type's declaration, at compile time. GCC under
// AddressSanitizer cannot compare the addresses of two properties at compile time, so there
// the check is left to the other builds (the plain build of the test command among them).
#if defined(__SANITIZE_ADDRESS__)
#define UI_CHECK_MAPPINGS(mappings, type) static_assert(sizeof(mappings) > 0)
#else
#define UI_CHECK_MAPPINGS(mappings, type)                                    \
  static_assert(::ui::MapsEveryDeclaredProperty(mappings, type),             \
                "the handler leaves a property its type declares unmapped"); \
  static_assert(::ui::MapsOnlyDeclaredProperties(mappings, type),            \
                "the handler maps a property its type does not declare")
#endif
