#include "platform/web/views/handlers/RadioButtonHandler.h"

#include "framework/elements/Accessibility.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/Css.h"
#include "platform/web/views/DomHost.h"
#include "platform/web/views/handlers/CommonMappings.h"

namespace qh::web {
namespace {

using emscripten::val;

ui::RadioButton& AsRadio(ui::Element& element) {
  return static_cast<ui::RadioButton&>(element);
}

// The input is the label's first child, the text its second, as Create makes them (or the
// page's first frame did).
val Input(val& node) {
  return node["children"][0];
}

// The ring, and the dot while checked, in the text's colour: the theme has none of their own.
void MapLook(ui::Element& element, val& node, DomHost&) {
  const ui::RadioButton& source = AsRadio(element);
  const std::string colour = CssColorOf(source, ui::RadioButton::TextColor, "black");
  val input = Input(node);
  SetStyle(node, "color", colour);
  SetStyle(node, "background-color", CssColorOf(source, ui::VisualElement::BackgroundColor));
  SetStyle(input, "border-color", colour);
  SetStyle(input, "background-color", source.GetIsChecked() ? colour : "transparent");
  // Unchecked, the ring's middle shows what is behind it.
  SetOrRemove(input, "data-part", source.GetIsChecked() ? "TextColor" : "");
}

void MapChecked(ui::Element& element, val& node, DomHost& host) {
  val input = Input(node);
  input.set("checked", AsRadio(element).GetIsChecked());
  MapLook(element, node, host);
}

// The browser's group: the framework's, named by the element that holds it and the group's
// name, so that two pages' groups of one name stay apart.
void MapGroup(ui::Element& element, val& node, DomHost& host) {
  const ui::RadioButton& source = AsRadio(element);
  const ui::Element* scope = source.GroupScope();
  const int holder = host.IdOf(scope != nullptr ? *scope : source);
  val input = Input(node);
  SetOrRemove(input, "name",
              "radio-" + std::to_string(holder) + "-" + source.Get(ui::RadioButton::GroupName));
}

void MapText(ui::Element& element, val& node, DomHost&) {
  val text = node["children"][1];
  SetText(text, AsRadio(element).GetContent());
}

void MapFont(ui::Element& element, val& node, DomHost&) {
  const ui::RadioButton& source = AsRadio(element);
  SetStyle(node, "font-family", FontFamily(source.Get(ui::RadioButton::FontFamily)));
  SetStyle(node, "font-size", Rem(source.Get(ui::RadioButton::FontSize)));
}

void MapDisabled(ui::Element& element, val& node, DomHost& host) {
  val input = Input(node);
  web::MapDisabled(element, input, host);
}

void MapInputTexts(ui::Element& element, val& node, DomHost& host) {
  val input = Input(node);
  MapAccessibleTexts(element, input, host);
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::RadioButton::IsChecked,          &MapChecked},
    {&ui::RadioButton::GroupName,          &MapGroup},
    {&ui::RadioButton::Content,            &MapText},
    {&ui::RadioButton::TextColor,          &MapLook},
    {&ui::VisualElement::BackgroundColor,  &MapLook},
    {&ui::RadioButton::FontFamily,         &MapFont},
    {&ui::RadioButton::FontSize,           &MapFont},
    {&ui::VisualElement::MinimumWidth,     &MapMinimumSize},
    {&ui::VisualElement::MinimumHeight,    &MapMinimumSize},
    {&ui::VisualElement::IsEnabled,        &MapDisabled},
    {&ui::Accessibility::Description,      &MapInputTexts},
    {&ui::Accessibility::Hint,             &MapInputTexts},
    {&ui::View::HorizontalPlacement,       &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::RadioButton::kType);

// "change" bubbles from the input to its label: it comes for the one checked, by a click, a
// tap, Space or an arrow key.
constexpr const char* kEvents[] = {"change", "pointerenter", "pointerleave"};

}  // namespace

val RadioButtonHandler::Create(ui::Element& element, DomHost&) const {
  val node = CreateNode("label", "radio");
  val input = CreateNode("input", "radio-input");
  input.set("type", std::string("radio"));
  input.set("id", element.ElementId());
  node.call<void>("appendChild", input);
  node.call<void>("appendChild", CreateNode("span", "radio-text"));
  return node;
}

std::span<const PropertyMapping> RadioButtonHandler::Mappings() const {
  return kMappings;
}

std::string_view RadioButtonHandler::Css() const {
  return R"css(
.radio {
  box-sizing: border-box; display: inline-flex; align-items: center; gap: 8px; padding: 0 8px;
  cursor: pointer; line-height: 1.2; overflow-wrap: anywhere; touch-action: manipulation;
  -webkit-tap-highlight-color: transparent;
}
.radio-input {
  appearance: none; -webkit-appearance: none; box-sizing: border-box; flex: none; width: 20px;
  height: 20px; margin: 0; padding: 3px; border: 2px solid; border-radius: 50%;
  background-clip: content-box; cursor: inherit;
}
.radio-input:disabled { cursor: default; }
.radio-input:focus { outline: none; }
.radio-input:focus-visible { outline: 2px solid currentColor; outline-offset: 3px; }
)css";
}

std::span<const char* const> RadioButtonHandler::Events() const {
  return kEvents;
}

// The browser has checked the input: the element follows (unchecking the rest of its group),
// and an input the element refuses to check (disabled) is put back.
void RadioButtonHandler::OnEvent(ui::Element& element, val& node, std::string_view type) const {
  if (type != "change") {
    FollowPointer(element, type);
    return;
  }
  ui::RadioButton& source = AsRadio(element);
  val input = Input(node);
  if (input["checked"].as<bool>() && !source.GetIsChecked() && !source.Choose()) {
    input.set("checked", false);
  }
}

}  // namespace qh::web
