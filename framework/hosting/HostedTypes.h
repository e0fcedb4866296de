#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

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

// Every element type a host meets, and the handler that shows it on a platform: a platform
// names its handlers in a struct `Handlers` (with `Handlers::Base`, the handlers' base class)
// and passes HandlerRows<Handlers> to its host. A type missing here is refused by every host.
// clang-format off
template <class Handlers>
inline constexpr HandlerRow<typename Handlers::Base> HandlerRows[] = {
    {&Shell::kType,          &Handlers::kShell},
    {&ShellItem::kType,      nullptr},  // the shell shows its current page itself
    {&ShellContent::kType,   nullptr},
    {&ContentPage::kType,    &Handlers::kContentPage},
    {&ScrollView::kType,     &Handlers::kScrollView},
    {&VerticalStack::kType,  &Handlers::kVerticalStack},
    {&Image::kType,          &Handlers::kImage},
    {&Label::kType,          &Handlers::kLabel},
    {&Button::kType,         &Handlers::kButton},
};
// clang-format on

// The declaration of `type` itself (not of a base type), or null.
constexpr const HostedType* FindHostedType(const TypeInfo& type) {
  for (const HostedType& hosted : kHostedTypes) {
    if (hosted.type == &type) return &hosted;
  }
  return nullptr;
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
  const HostedType* hosted = FindHostedType(type);
  if (hosted == nullptr) return false;
  for (const BindableProperty* property : hosted->follows) {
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
  const HostedType* hosted = FindHostedType(type);
  if (hosted == nullptr) return false;
  for (const Mapping& mapping : mappings) {
    bool declared = false;
    for (const BindableProperty* property : hosted->follows) {
      declared = declared || mapping.property == property;
    }
    if (!declared) return false;
  }
  return true;
}

// What assistive technology reads for `element`, by its type's naming rule.
AccessibleTexts AccessibleTextsOf(const Element& element);

}  // namespace ui

// Checks a handler's mapping table against its type's declaration, at compile time.
#define UI_CHECK_MAPPINGS(mappings, type)                                    \
  static_assert(::ui::MapsEveryDeclaredProperty(mappings, type),             \
                "the handler leaves a property its type declares unmapped"); \
  static_assert(::ui::MapsOnlyDeclaredProperties(mappings, type),            \
                "the handler maps a property its type does not declare")
