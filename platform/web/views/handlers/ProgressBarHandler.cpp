/*
 * Draws a progress bar as an outer div, the track, around one inner div, the fill. Create builds
 * the two nodes without a length or colour; the functions in the mapping table write those from
 * the element's properties. They find the fill by its class, so the class name in Create, the
 * lookups and the style sheet must agree.
 */
#include "platform/web/views/handlers/ProgressBarHandler.h"

#include "framework/elements/Accessibility.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/Css.h"
#include "platform/web/views/DomHost.h"
#include "platform/web/views/handlers/CommonMappings.h"

namespace qh::web {
namespace {

using emscripten::val;

// The bar's colour faded for the part not done yet: the theme gives the bar one colour.
constexpr double kTrackOpacity = 0.25;

// The fill's length, and the progress as a percentage, what readers say.
void MapProgress(ui::Element& element, val& node, DomHost&) {
  // Progress is a fraction: 0.25 gives 25, written as the value 25 and the width 25%, on the 0 to
  // 100 scale that Create declares.
  const double percent = static_cast<const ui::ProgressBar&>(element).GetProgress() * 100;
  SetOrRemove(node, "aria-valuenow", Number(percent));
  val fill = node.call<val>("querySelector", std::string(".progress-fill"));
  SetStyle(fill, "width", Number(percent) + "%");
}

void MapColour(ui::Element& element, val& node, DomHost&) {
  auto colour = element.GetValue(ui::ProgressBar::ProgressColor).As<ui::Color>();
  val fill = node.call<val>("querySelector", std::string(".progress-fill"));
  SetStyle(fill, "background-color", colour ? CssColor(*colour) : "transparent");
  // The fade is in the background colour, not the CSS opacity of the node, which would fade the
  // fill inside it too. With no colour set, track and fill are both transparent.
  SetStyle(node, "background-color", colour ? CssColor(*colour, kTrackOpacity) : "transparent");
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::ProgressBar::Progress,         &MapProgress},
    {&ui::ProgressBar::ProgressColor,    &MapColour},
    {&ui::VisualElement::IsEnabled,      &MapEnabled},
    {&ui::Accessibility::Description,    &MapAccessibleTexts},
    {&ui::Accessibility::Hint,           &MapAccessibleTexts},
    {&ui::View::HorizontalPlacement,     &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::ProgressBar::kType);

}  // namespace

val ProgressBarHandler::Create(ui::Element& element, DomHost&) const {
  val node = CreateNode("div", "progress");
  node.set("id", static_cast<ui::ProgressBar&>(element).ElementId());
  node.call<void>("setAttribute", std::string("role"), std::string("progressbar"));
  node.call<void>("setAttribute", std::string("aria-valuemin"), std::string("0"));
  node.call<void>("setAttribute", std::string("aria-valuemax"), std::string("100"));
  val fill = CreateNode("div", "progress-fill");
  fill.call<void>("setAttribute", std::string("data-part"), std::string("ProgressColor"));
  node.call<void>("appendChild", fill);
  return node;
}

std::span<const PropertyMapping> ProgressBarHandler::Mappings() const {
  return kMappings;
}

std::string_view ProgressBarHandler::Css() const {
  // The fill starts at zero width until MapProgress sets an inline one. It has no rounding of its
  // own: the track's hidden overflow clips it to the rounded ends.
  return R"css(
.progress { position: relative; height: 8px; min-width: 16px; border-radius: 4px; overflow: hidden; }
.progress-fill { height: 100%; width: 0; }
)css";
}

}  // namespace qh::web
