/*
 * Shows a button element as a ThemedButton and carries its clicks back to the element. Create
 * wires the widget to the element, while the mapping table brings over caption, look, font, size
 * limits and placement, each through its own function, so that a new caption does not rebuild the
 * look or font.
 */
#include "platform/qt/views/handlers/ButtonHandler.h"

#include "framework/elements/Accessibility.h"
#include "framework/elements/Button.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/ViewHost.h"
#include "platform/qt/views/handlers/CommonMappings.h"
#include "platform/qt/views/handlers/ThemedButton.h"

namespace qh::host {
namespace {

// The cast is unchecked, so pass only elements this handler was chosen for.
ui::Button& AsButton(ui::Element& element) {
  return static_cast<ui::Button&>(element);
}

// The caption and the name assistive technology reads: all a tap changes. The button tells
// assistive technology of its new name, once.
void MapCaption(ui::Element& element, QWidget& widget, ViewHost&) {
  static_cast<ThemedButton&>(widget).SetCaption(ToQString(AsButton(element).GetText()));
}

// The five look properties share this function because SetLook takes them as one value; each needs
// its row in the table.
void MapLook(ui::Element& element, QWidget& widget, ViewHost&) {
  const ui::Button& source = AsButton(element);
  // A missing text colour becomes black, since ColorOf's transparent default would hide the
  // caption. Border width is rounded and then held at zero or more: 1.6 gives 2 and -3 gives 0.
  // Padding has no such lower limit.
  static_cast<ThemedButton&>(widget).SetLook({
      .background = ColorOf(source, ui::VisualElement::BackgroundColor),
      .text = ColorOf(source, ui::Button::TextColor, Qt::black),
      .borderWidth = std::max(0, Px(source.Get(ui::Button::BorderWidth))),
      .cornerRadius = std::max(0, static_cast<int>(source.Get(ui::Button::CornerRadius))),
      .padding = ToMargins(source.Get(ui::Button::Padding)),
  });
}

// Family and size are looked up together, so a change to either one fetches the font again from
// the host's registry.
void MapFont(ui::Element& element, QWidget& widget, ViewHost& host) {
  const ui::Button& source = AsButton(element);
  widget.setFont(
      host.Fonts().Font(source.Get(ui::Button::FontFamily), source.Get(ui::Button::FontSize)));
}

// Placed in its column; filling it, it takes the column's width rather than its caption's.
void MapButtonPlacement(ui::Element& element, QWidget& widget, ViewHost& host) {
  MapPlacement(element, widget, host);
  // Set on every call, not just for Fill: going from Fill to Start passes false and so takes the
  // earlier setting back.
  static_cast<ThemedButton&>(widget).SetFillsWidth(element.Get(ui::View::HorizontalPlacement) ==
                                                   ui::Placement::Fill);
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::Button::Text,                    &MapCaption},
    {&ui::Button::TextColor,               &MapLook},
    {&ui::VisualElement::BackgroundColor,  &MapLook},
    {&ui::Button::BorderWidth,             &MapLook},
    {&ui::Button::CornerRadius,            &MapLook},
    {&ui::Button::Padding,                 &MapLook},
    {&ui::Button::FontFamily,              &MapFont},
    {&ui::Button::FontSize,                &MapFont},
    {&ui::VisualElement::MinimumWidth,     &MapMinimumSize},
    {&ui::VisualElement::MinimumHeight,    &MapMinimumSize},
    {&ui::VisualElement::IsEnabled,        &MapEnabled},
    {&ui::Accessibility::Description,      &MapAccessibleTexts},
    {&ui::Accessibility::Hint,             &MapAccessibleTexts},
    {&ui::View::HorizontalPlacement,       &MapButtonPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::Button::kType);

}  // namespace

QWidget* ButtonHandler::Create(ui::Element& element, ViewHost& host, QWidget* parent) const {
  auto* button = new ThemedButton(PointerOverOf(AsButton(element), host), parent);
  // The click function captures nothing and works on the element it is handed when called, so it
  // keeps no reference of its own to this one.
  ActAsButtonOf(*button, element, host, [](ui::Element& e) { AsButton(e).SendClicked(); });
  return button;
}

std::span<const PropertyMapping> ButtonHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
