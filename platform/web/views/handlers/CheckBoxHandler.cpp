#include "platform/web/views/handlers/CheckBoxHandler.h"

#include "framework/elements/Accessibility.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/Css.h"
#include "platform/web/views/DomHost.h"
#include "platform/web/views/handlers/CommonMappings.h"

namespace qh::web {
namespace {

using emscripten::val;

ui::CheckBox& AsCheckBox(ui::Element& element) {
  return static_cast<ui::CheckBox&>(element);
}

// The box is the holder's first child, the mark its second, as Create makes them (or the page's
// first frame did).
val Box(val& node) {
  return node["children"][0];
}

// Unchecked, the box is outlined in the theme's colour; checked, filled with it, the mark in
// black or white, whichever reads on it (the theme has no colour for the mark).
void MapLook(ui::Element& element, val& node, DomHost&) {
  const ui::CheckBox& source = AsCheckBox(element);
  const bool checked = source.GetIsChecked();
  const std::string colour = CssColorOf(source, ui::CheckBox::Color, "black");
  const ui::ColorPtr fill = source.Get(ui::CheckBox::Color);
  val box = Box(node);
  SetStyle(node, "color", colour);  // the focus ring's
  SetStyle(box, "border-color", colour);
  SetStyle(box, "background-color", checked ? colour : "transparent");
  val mark = node["children"][1];
  SetStyle(mark, "border-color", CssColor(*ui::ReadableOn(fill ? *fill : *ui::Colors::Black)));
  // Unchecked, the box's middle shows what is behind it, not its colour.
  SetOrRemove(box, "data-part", checked ? "Color" : "");
}

void MapChecked(ui::Element& element, val& node, DomHost& host) {
  val box = Box(node);
  box.set("checked", AsCheckBox(element).GetIsChecked());
  MapLook(element, node, host);
}

void MapDisabled(ui::Element& element, val& node, DomHost& host) {
  val box = Box(node);
  web::MapDisabled(element, box, host);
}

// The name is the box's, where assistive technology finds the control.
void MapBoxTexts(ui::Element& element, val& node, DomHost& host) {
  val box = Box(node);
  MapAccessibleTexts(element, box, host);
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::CheckBox::IsChecked,             &MapChecked},
    {&ui::CheckBox::Color,                 &MapLook},
    {&ui::VisualElement::MinimumWidth,     &MapMinimumSize},
    {&ui::VisualElement::MinimumHeight,    &MapMinimumSize},
    {&ui::VisualElement::IsEnabled,        &MapDisabled},
    {&ui::Accessibility::Description,      &MapBoxTexts},
    {&ui::Accessibility::Hint,             &MapBoxTexts},
    {&ui::View::HorizontalPlacement,       &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::CheckBox::kType);

// "change" bubbles from the box to its holder.
constexpr const char* kEvents[] = {"change", "pointerenter", "pointerleave"};

}  // namespace

val CheckBoxHandler::Create(ui::Element& element, DomHost&) const {
  val node = CreateNode("span", "check-box");
  val box = CreateNode("input", "check-box-input");
  box.set("type", std::string("checkbox"));
  box.set("id", element.ElementId());
  val mark = CreateNode("span", "check-box-mark");
  mark.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
  node.call<void>("appendChild", box);
  node.call<void>("appendChild", mark);
  return node;
}

std::span<const PropertyMapping> CheckBoxHandler::Mappings() const {
  return kMappings;
}

// The mark is drawn below and left of the box's middle, so that the middle shows the fill.
std::string_view CheckBoxHandler::Css() const {
  return R"css(
.check-box {
  box-sizing: border-box; position: relative; display: inline-flex; align-items: center;
  justify-content: center; -webkit-tap-highlight-color: transparent;
}
.check-box-input {
  appearance: none; -webkit-appearance: none; box-sizing: border-box; width: 20px; height: 20px;
  margin: 0; border: 2px solid; border-radius: 2px; cursor: pointer; touch-action: manipulation;
}
.check-box-input:disabled { cursor: default; }
.check-box-input:focus { outline: none; }
.check-box-input:focus-visible { outline: 2px solid currentColor; outline-offset: 3px; }
.check-box-mark {
  position: absolute; left: 50%; top: 50%; box-sizing: border-box; width: 6px; height: 11px;
  margin: -5.5px 0 0 -2px; border: solid; border-width: 0 2.5px 2.5px 0; pointer-events: none;
  transform: rotate(45deg); visibility: hidden;
}
.check-box-input:checked + .check-box-mark { visibility: visible; }
)css";
}

std::span<const char* const> CheckBoxHandler::Events() const {
  return kEvents;
}

// The browser has already changed the box: the element follows, and a box the element refuses
// to change (disabled) is put back.
void CheckBoxHandler::OnEvent(ui::Element& element, val& node, std::string_view type) const {
  if (type != "change") {
    FollowPointer(element, type);
    return;
  }
  ui::CheckBox& source = AsCheckBox(element);
  val box = Box(node);
  if (box["checked"].as<bool>() != source.GetIsChecked() && !source.Toggle()) {
    box.set("checked", source.GetIsChecked());
  }
}

}  // namespace qh::web
