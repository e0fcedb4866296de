#include "platform/web/views/handlers/PageIndicatorHandler.h"

#include <algorithm>
#include <string>

#include "framework/elements/Accessibility.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/Css.h"
#include "platform/web/views/handlers/CommonMappings.h"

namespace qh::web {
namespace {

using emscripten::val;

// Dots past a wide screen's worth are not drawn (16 px apart).
constexpr int kMostDrawn = 4096 / 16;

ui::PageIndicator& AsIndicator(ui::Element& element) {
  return static_cast<ui::PageIndicator&>(element);
}

// The input is the node's first child; the dots follow it.
val InputOf(val& node) {
  return node["children"][0];
}

void MapDots(ui::Element& element, val& node, DomHost&) {
  const ui::PageIndicator& indicator = AsIndicator(element);
  const int count = indicator.Get(ui::PageIndicator::Count);
  const int position = indicator.ShownPosition();
  const int drawn = std::min(count, kMostDrawn);
  while (node["children"]["length"].as<int>() - 1 > drawn) {
    node["children"][drawn + 1].call<void>("remove");
  }
  while (node["children"]["length"].as<int>() - 1 < drawn) {
    node.call<void>("appendChild", CreateNode("span", "pages-dot"));
  }
  const std::string dot = CssColorOf(indicator, ui::PageIndicator::DotColor, "gray");
  const std::string selected = CssColorOf(indicator, ui::PageIndicator::SelectedDotColor, "black");
  for (int i = 0; i < drawn; ++i) {
    val child = node["children"][i + 1];
    SetOrRemove(child, "data-part", i == position ? "SelectedDotColor" : "DotColor");
    SetStyle(child, "background-color", i == position ? selected : dot);
  }
  val input = InputOf(node);
  SetOrRemove(input, "max", std::to_string(std::max(0, count - 1)));
  // The live value, not the attribute: once the reader moved it, only the property counts.
  input.set("value", std::to_string(position));
  SetOrRemove(input, "aria-valuetext", indicator.PositionText());
  SetStyle(node, "width", Px(std::max(1, drawn) * 16));
}

void MapDisabled(ui::Element& element, val& node, DomHost&) {
  val input = InputOf(node);
  input.set("disabled", !element.Get(ui::VisualElement::IsEnabled));
}

// The input is what a reader meets: it carries the name and the description.
void MapInputTexts(ui::Element& element, val& node, DomHost& host) {
  val input = InputOf(node);
  MapAccessibleTexts(element, input, host);
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::PageIndicator::Count,             &MapDots},
    {&ui::PageIndicator::Position,          &MapDots},
    {&ui::PageIndicator::DotColor,          &MapDots},
    {&ui::PageIndicator::SelectedDotColor,  &MapDots},
    {&ui::VisualElement::IsEnabled,         &MapDisabled},
    {&ui::Accessibility::Description,       &MapInputTexts},
    {&ui::Accessibility::Hint,              &MapInputTexts},
    {&ui::View::HorizontalPlacement,        &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::PageIndicator::kType);

constexpr const char* kEvents[] = {"input"};

}  // namespace

val PageIndicatorHandler::Create(ui::Element& element, DomHost&) const {
  val node = CreateNode("div", "pages");
  node.set("id", element.ElementId());
  val input = CreateNode("input", "pages-input");
  input.set("type", std::string("range"));
  input.set("min", std::string("0"));
  input.set("step", std::string("1"));
  node.call<void>("appendChild", input);
  return node;
}

std::span<const PropertyMapping> PageIndicatorHandler::Mappings() const {
  return kMappings;
}

// The input lies over the dots with a thumb one dot wide, so that its value at each dot is that
// dot's; its focus ring is drawn around the dots, in the page's text colour (the theme gives
// none).
std::string_view PageIndicatorHandler::Css() const {
  return R"css(
.pages {
  position: relative; display: flex; align-items: center; flex: none; height: 44px;
  box-sizing: border-box; border-radius: 6px;
}
.pages-dot { flex: none; width: 8px; height: 8px; margin: 0 4px; border-radius: 50%; }
.pages-input {
  position: absolute; inset: 0; width: 100%; height: 100%; margin: 0; opacity: 0;
  appearance: none; -webkit-appearance: none; background: none; cursor: pointer;
}
.pages-input::-webkit-slider-thumb { -webkit-appearance: none; width: 16px; height: 44px; }
.pages-input::-moz-range-thumb { width: 16px; height: 44px; border: 0; }
.pages:has(.pages-input:focus-visible) { outline: 2px solid currentColor; }
.pages-input:disabled { cursor: default; }
)css";
}

std::span<const char* const> PageIndicatorHandler::Events() const {
  return kEvents;
}

void PageIndicatorHandler::OnEvent(ui::Element& element, val& node, std::string_view type) const {
  if (type != "input") return;
  const std::string value = InputOf(node)["value"].as<std::string>();
  char* end = nullptr;
  const long position = std::strtol(value.c_str(), &end, 10);
  if (end == value.c_str() || *end != '\0') return;  // not a whole number: nothing moves
  AsIndicator(element).SendPosition(
      static_cast<std::int32_t>(std::clamp<long>(position, 0, INT32_MAX)));
}

}  // namespace qh::web
