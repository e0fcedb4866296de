#include "platform/web/views/handlers/SwitchHandler.h"

#include "framework/elements/Accessibility.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/Css.h"
#include "platform/web/views/DomHost.h"
#include "platform/web/views/handlers/CommonMappings.h"

namespace qh::web {
namespace {

using emscripten::val;

ui::Switch& AsSwitch(ui::Element& element) {
  return static_cast<ui::Switch&>(element);
}

// The track is the button's one child and holds the thumb, as Create makes them (or the page's
// first frame did).
val Track(val& node) {
  return node["children"][0];
}

// On, the track is filled with OnColor; off, the theme gives it no colour of its own and it is
// an outline in the thumb's. A thumb the colour of its track (the theme's disabled switch, on)
// is ringed so that "on" still shows.
void MapLook(ui::Element& element, val& node, DomHost&) {
  const ui::Switch& source = AsSwitch(element);
  const bool on = source.GetIsToggled();
  const std::string thumbColour = CssColorOf(source, ui::Switch::ThumbColor, "white");
  const std::string trackColour = CssColorOf(source, ui::Switch::OnColor, "gray");
  val track = Track(node);
  val thumb = track["children"][0];
  SetStyle(node, "color", thumbColour);  // the focus ring's
  SetStyle(track, "background-color", on ? trackColour : "transparent");
  SetStyle(track, "border-color", on ? trackColour : thumbColour);
  SetStyle(thumb, "background-color", thumbColour);
  const ui::ColorPtr outline = source.ThumbOutline();
  SetStyle(thumb, "box-shadow", outline ? "0 0 0 2px " + CssColor(*outline) : "none");
  // Off, the track draws no colour of OnColor.
  SetOrRemove(track, "data-part", on ? "OnColor" : "");
}

void MapPosition(ui::Element& element, val& node, DomHost& host) {
  SetOrRemove(node, "aria-checked", AsSwitch(element).GetIsToggled() ? "true" : "false");
  MapLook(element, node, host);
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::Switch::IsToggled,               &MapPosition},
    {&ui::Switch::OnColor,                 &MapLook},
    {&ui::Switch::ThumbColor,              &MapLook},
    {&ui::VisualElement::IsEnabled,        &MapDisabled},
    {&ui::Accessibility::Description,      &MapAccessibleTexts},
    {&ui::Accessibility::Hint,             &MapAccessibleTexts},
    {&ui::View::HorizontalPlacement,       &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::Switch::kType);

constexpr const char* kEvents[] = {"click", "pointerenter", "pointerleave"};

}  // namespace

val SwitchHandler::Create(ui::Element& element, DomHost&) const {
  val node = CreateNode("button", "switch");
  node.set("type", std::string("button"));
  node.call<void>("setAttribute", std::string("role"), std::string("switch"));
  node.set("id", element.ElementId());
  val track = CreateNode("span", "switch-track");
  val thumb = CreateNode("span", "switch-thumb");
  thumb.call<void>("setAttribute", std::string("data-part"), std::string("ThumbColor"));
  track.call<void>("appendChild", thumb);
  node.call<void>("appendChild", track);
  return node;
}

std::span<const PropertyMapping> SwitchHandler::Mappings() const {
  return kMappings;
}

std::string_view SwitchHandler::Css() const {
  return R"css(
.switch {
  box-sizing: border-box; min-width: 60px; min-height: 44px; padding: 0; border: none;
  background: transparent; display: inline-flex; align-items: center; justify-content: center;
  cursor: pointer; touch-action: manipulation; -webkit-tap-highlight-color: transparent;
}
.switch:disabled { cursor: default; }
.switch:focus { outline: none; }
.switch:focus-visible .switch-track { outline: 2px solid currentColor; outline-offset: 3px; }
.switch-track {
  position: relative; box-sizing: border-box; width: 44px; height: 24px; border-radius: 12px;
  border: 2px solid;
}
.switch-thumb {
  position: absolute; top: 2px; left: 2px; width: 16px; height: 16px; border-radius: 50%;
  transition: transform 0.15s ease-out;
}
.switch[aria-checked="true"] .switch-thumb { transform: translateX(20px); }
@media (prefers-reduced-motion: reduce) { .switch-thumb { transition: none; } }
)css";
}

std::span<const char* const> SwitchHandler::Events() const {
  return kEvents;
}

void SwitchHandler::OnEvent(ui::Element& element, val& /*node*/, std::string_view type) const {
  if (type == "click") {
    AsSwitch(element).Toggle();
  } else {
    FollowPointer(element, type);
  }
}

}  // namespace qh::web
