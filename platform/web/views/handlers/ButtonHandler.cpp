/*
 * Shows a button element as a native button node and reports presses back to it. Related
 * properties share one mapping function, which rewrites its whole group of inline styles, while
 * the style sheet holds what no property decides. An event from the page comes through
 * DomHost::Dispatch to OnEvent, which turns a click into SendClicked and leaves other types to the
 * shared pointer tracking.
 */
#include "platform/web/views/handlers/ButtonHandler.h"

#include "framework/elements/Accessibility.h"
#include "framework/elements/Button.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/Css.h"
#include "platform/web/views/DomHost.h"
#include "platform/web/views/handlers/CommonMappings.h"

namespace qh::web {
namespace {

using emscripten::val;

// The cast is unchecked: calling this with an element that is not a button is undefined behaviour.
ui::Button& AsButton(ui::Element& element) {
  return static_cast<ui::Button&>(element);
}

// The caption is the button's text, and so its accessible name.
void MapCaption(ui::Element& element, val& node, DomHost&) {
  // Writing the text content replaces whatever the node holds, so child nodes added to the button
  // would be lost when the caption changes.
  SetText(node, AsButton(element).GetText());
}

void MapColours(ui::Element& element, val& node, DomHost&) {
  // The focus ring follows this colour too, since its rule uses currentColor.
  SetStyle(node, "color", CssColorOf(element, ui::Button::TextColor, "black"));
  SetStyle(node, "background-color", CssColorOf(element, ui::VisualElement::BackgroundColor));
}

void MapFont(ui::Element& element, val& node, DomHost&) {
  const ui::Button& button = AsButton(element);
  SetStyle(node, "font-family", FontFamily(button.Get(ui::Button::FontFamily)));
  SetStyle(node, "font-size", Rem(button.Get(ui::Button::FontSize)));
}

void MapFrame(ui::Element& element, val& node, DomHost&) {
  const ui::Button& button = AsButton(element);
  // The border only takes up room: being transparent, it lets the button's own background show,
  // which CSS paints beneath borders by default.
  SetStyle(node, "border", Px(button.Get(ui::Button::BorderWidth)) + " solid transparent");
  SetStyle(node, "border-radius", Px(button.Get(ui::Button::CornerRadius)));
  SetStyle(node, "padding", Box(button.Get(ui::Button::Padding)));
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::Button::Text,                    &MapCaption},
    {&ui::Button::TextColor,               &MapColours},
    {&ui::VisualElement::BackgroundColor,  &MapColours},
    {&ui::Button::FontFamily,              &MapFont},
    {&ui::Button::FontSize,                &MapFont},
    {&ui::Button::BorderWidth,             &MapFrame},
    {&ui::Button::CornerRadius,            &MapFrame},
    {&ui::Button::Padding,                 &MapFrame},
    {&ui::VisualElement::MinimumWidth,     &MapMinimumSize},
    {&ui::VisualElement::MinimumHeight,    &MapMinimumSize},
    {&ui::VisualElement::IsEnabled,        &MapDisabled},
    {&ui::Accessibility::Description,      &MapAccessibleTexts},
    {&ui::Accessibility::Hint,             &MapAccessibleTexts},
    {&ui::View::HorizontalPlacement,       &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::Button::kType);

}  // namespace

val ButtonHandler::Create(ui::Element& element, DomHost&) const {
  val node = CreateNode("button", "button");
  // Without a type, a button inside a form is a submit button and would send the form.
  node.set("type", std::string("button"));
  node.set("id", AsButton(element).ElementId());
  // Its fill and its caption are both drawn by the button's own box.
  node.call<void>("setAttribute", std::string("data-part"),
                  std::string("BackgroundColor TextColor"));
  return node;
}

std::span<const PropertyMapping> ButtonHandler::Mappings() const {
  return kMappings;
}

// The :focus-visible rule must stay after the :focus rule: both weigh the same, so the later one
// wins and brings the ring back where the browser wants focus seen. The negative offset draws it
// inside the edge.
std::string_view ButtonHandler::Css() const {
  return R"css(
.button {
  box-sizing: border-box; cursor: pointer; line-height: 1.2; overflow-wrap: anywhere;
  touch-action: manipulation; user-select: none; -webkit-user-select: none;
  -webkit-tap-highlight-color: transparent;
}
.button:active:not(:disabled) { filter: brightness(0.8); }
.button:focus { outline: none; }
.button:focus-visible { outline: 2px solid currentColor; outline-offset: -5px; }
.button:disabled { cursor: default; }
)css";
}

std::span<const char* const> ButtonHandler::Events() const {
  return kButtonEvents;
}

void ButtonHandler::OnEvent(ui::Element& element, val& /*node*/, std::string_view type) const {
  // The lambda captures nothing because OnButtonEvent takes a plain function pointer.
  OnButtonEvent(AsButton(element), type, [](ui::Element& e) { AsButton(e).SendClicked(); });
}

}  // namespace qh::web
