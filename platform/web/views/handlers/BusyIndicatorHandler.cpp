#include "platform/web/views/handlers/BusyIndicatorHandler.h"

#include "framework/elements/Accessibility.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/Css.h"
#include "platform/web/views/DomHost.h"
#include "platform/web/views/handlers/CommonMappings.h"

namespace qh::web {
namespace {

using emscripten::val;

constexpr int kDots = 3;

// Running, it is shown and busy; stopped, it is hidden from the eye and from assistive
// technology alike, and keeps its place.
void MapRunning(ui::Element& element, val& node, DomHost&) {
  const bool running = element.Get(ui::BusyIndicator::IsRunning);
  SetOrRemove(node, "data-running", running ? "true" : "");
  SetOrRemove(node, "aria-busy", running ? "true" : "");
}

// The dots take the colour from the node.
void MapColour(ui::Element& element, val& node, DomHost&) {
  SetStyle(node, "color", CssColorOf(element, ui::BusyIndicator::Color));
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::BusyIndicator::IsRunning,      &MapRunning},
    {&ui::BusyIndicator::Color,          &MapColour},
    {&ui::Accessibility::Description,    &MapAccessibleTexts},
    {&ui::Accessibility::Hint,           &MapAccessibleTexts},
    {&ui::View::HorizontalPlacement,     &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::BusyIndicator::kType);

}  // namespace

val BusyIndicatorHandler::Create(ui::Element& element, DomHost&) const {
  val node = CreateNode("div", "busy");
  node.set("id", static_cast<ui::BusyIndicator&>(element).ElementId());
  node.call<void>("setAttribute", std::string("role"), std::string("progressbar"));
  val wheel = CreateNode("div", "busy-wheel");
  wheel.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
  for (int i = 0; i < kDots; ++i) {
    val dot = CreateNode("div", "busy-dot");
    dot.call<void>("setAttribute", std::string("data-part"), std::string("Color"));
    wheel.call<void>("appendChild", dot);
  }
  node.call<void>("appendChild", wheel);
  return node;
}

std::span<const PropertyMapping> BusyIndicatorHandler::Mappings() const {
  return kMappings;
}

// Three 8px dots on a circle of 12px radius in a 40px box, a turn in 1.2 s; still when the
// reader asks for reduced motion.
std::string_view BusyIndicatorHandler::Css() const {
  return R"css(
.busy { position: relative; width: 40px; height: 40px; flex: none; }
.busy:not([data-running]) { visibility: hidden; }
.busy-wheel { position: absolute; inset: 0; animation: busy-turn 1.2s linear infinite; }
.busy:not([data-running]) .busy-wheel { animation: none; }
.busy-dot {
  position: absolute; left: 16px; top: 16px; width: 8px; height: 8px; border-radius: 50%;
  background-color: currentColor; transform: translateY(-12px);
}
.busy-dot:nth-child(2) { transform: rotate(120deg) translateY(-12px); }
.busy-dot:nth-child(3) { transform: rotate(240deg) translateY(-12px); }
@keyframes busy-turn { to { transform: rotate(360deg); } }
@media (prefers-reduced-motion: reduce) { .busy-wheel { animation: none; } }
)css";
}

}  // namespace qh::web
