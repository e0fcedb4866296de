#include "platform/web/views/handlers/SliderHandler.h"

#include <cmath>
#include <cstdlib>

#include "framework/elements/Accessibility.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/Css.h"
#include "platform/web/views/DomHost.h"
#include "platform/web/views/handlers/CommonMappings.h"

namespace qh::web {
namespace {

using emscripten::val;

ui::Slider& AsSlider(ui::Element& element) {
  return static_cast<ui::Slider&>(element);
}

val Part(val& node, const char* className) {
  return node.call<val>("querySelector", std::string(".") + className);
}

// The input's range and value, its value in words, and where the drawing puts the thumb.
void MapValue(ui::Element& element, val& node, DomHost&) {
  const ui::Slider& slider = AsSlider(element);
  val input = Part(node, "slider-input");
  SetProperty(input, "min", Number(slider.Get(ui::Slider::Minimum)));
  SetProperty(input, "max", Number(slider.Get(ui::Slider::Maximum)));
  SetProperty(input, "value", Number(slider.GetValue()));
  SetOrRemove(input, "aria-valuetext", slider.ValueText());
  SetStyle(node, "--fraction", Number(slider.Fraction()));
}

void MapColours(ui::Element& element, val& node, DomHost&) {
  const struct {
    const char* part;
    const ui::BindableProperty& property;
  } parts[] = {
      {"slider-minimum", ui::Slider::MinimumTrackColor},
      {"slider-maximum", ui::Slider::MaximumTrackColor},
      {"slider-thumb", ui::Slider::ThumbColor},
  };
  for (const auto& [part, property] : parts) {
    val box = Part(node, part);
    SetStyle(box, "background-color", CssColorOf(element, property));
  }
  // The focus ring around the thumb is drawn in its colour.
  SetStyle(node, "color", CssColorOf(element, ui::Slider::ThumbColor));
}

void MapDisabled(ui::Element& element, val& node, DomHost&) {
  val input = Part(node, "slider-input");
  input.set("disabled", !element.Get(ui::VisualElement::IsEnabled));
}

// The input is what assistive technology reads: it carries the name.
void MapInputTexts(ui::Element& element, val& node, DomHost& host) {
  val input = Part(node, "slider-input");
  MapAccessibleTexts(element, input, host);
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::Slider::Minimum,               &MapValue},
    {&ui::Slider::Maximum,               &MapValue},
    {&ui::Slider::Value,                 &MapValue},
    {&ui::Slider::MinimumTrackColor,     &MapColours},
    {&ui::Slider::MaximumTrackColor,     &MapColours},
    {&ui::Slider::ThumbColor,            &MapColours},
    {&ui::VisualElement::IsEnabled,      &MapDisabled},
    {&ui::Accessibility::Description,    &MapInputTexts},
    {&ui::Accessibility::Hint,           &MapInputTexts},
    {&ui::View::HorizontalPlacement,     &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::Slider::kType);

// The input's own events: a drag, a tap and a key all end in "input".
constexpr const char* kEvents[] = {"input"};

// A node drawn for the eye alone, carrying the colour of `part`.
val Decoration(const char* className, const char* part) {
  val node = CreateNode("div", className);
  node.call<void>("setAttribute", std::string("data-part"), std::string(part));
  node.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
  return node;
}

}  // namespace

val SliderHandler::Create(ui::Element& element, DomHost&) const {
  val node = CreateNode("div", "slider");
  node.set("id", AsSlider(element).ElementId());
  // The input first: the drawing after it shows its focus (a later sibling's selector).
  val input = CreateNode("input", "slider-input");
  input.set("type", std::string("range"));
  input.set("step", std::string("any"));
  node.call<void>("appendChild", input);
  node.call<void>("appendChild", Decoration("slider-track slider-minimum", "MinimumTrackColor"));
  node.call<void>("appendChild", Decoration("slider-track slider-maximum", "MaximumTrackColor"));
  node.call<void>("appendChild", Decoration("slider-thumb", "ThumbColor"));
  return node;
}

std::span<const PropertyMapping> SliderHandler::Mappings() const {
  return kMappings;
}

// The thumb's centre travels from 16px to 16px short of the end (a 24px thumb, and room for its
// ring); the track runs 4px past each end, under round caps. Each piece of track stops 11px from
// the thumb's centre, where the thumb still covers the track's whole height, so that the middle
// of each part's box is its own colour. The input's own thumb is as wide as the travel leaves at
// each end, so that the pointer's place is the drawn thumb's.
std::string_view SliderHandler::Css() const {
  return R"css(
.slider {
  --fraction: 0; --travel: calc(100% - 32px);
  position: relative; box-sizing: border-box; height: 44px; min-width: 64px;
  touch-action: none; -webkit-tap-highlight-color: transparent;
}
.slider-input {
  position: absolute; inset: 0; width: 100%; height: 100%; margin: 0; padding: 0;
  opacity: 0; cursor: pointer; appearance: none; -webkit-appearance: none; background: none;
}
.slider-input:disabled { cursor: default; }
.slider-input::-webkit-slider-thumb { -webkit-appearance: none; width: 32px; height: 44px; }
.slider-input::-moz-range-thumb { width: 32px; height: 44px; border: 0; }
.slider-track, .slider-thumb { position: absolute; pointer-events: none; }
.slider-track { top: calc(50% - 4px); height: 8px; border-radius: 4px; }
.slider-minimum {
  left: 12px; width: max(0px, var(--fraction) * var(--travel) - 7px); border-radius: 4px 0 0 4px;
}
.slider-maximum {
  right: 12px; width: max(0px, (1 - var(--fraction)) * var(--travel) - 7px);
  border-radius: 0 4px 4px 0;
}
.slider-thumb {
  top: calc(50% - 12px); left: calc(4px + var(--fraction) * var(--travel));
  width: 24px; height: 24px; border-radius: 50%;
}
.slider-input:focus-visible ~ .slider-thumb { outline: 2px solid currentColor; outline-offset: 2px; }
)css";
}

std::span<const char* const> SliderHandler::Events() const {
  return kEvents;
}

// The reader moved the input: its value goes to the element, which may clamp it; the input then
// shows where it ended.
void SliderHandler::OnEvent(ui::Element& element, val& node, std::string_view type) const {
  if (type != "input") return;
  const std::string text = Part(node, "slider-input")["value"].as<std::string>();
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || std::isnan(value)) return;
  AsSlider(element).SetValue(value);
}

}  // namespace qh::web
