#include "platform/web/views/handlers/ColorBoxHandler.h"

#include "framework/elements/Accessibility.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/Css.h"
#include "platform/web/views/handlers/CommonMappings.h"

namespace qh::web {
namespace {

using emscripten::val;

void MapFill(ui::Element& element, val& node, DomHost&) {
  SetStyle(node, "background-color", CssColorOf(element, ui::VisualElement::BackgroundColor));
  SetStyle(node, "opacity", Opacity(element));
}

// Without a size of its own it is a square of the framework's default side; placed to fill its
// column, it takes the column's width.
void MapBox(ui::Element& element, val& node, DomHost& host) {
  MapPlacement(element, node, host);
  MapMinimumSize(element, node, host);
  const std::string side = Px(ui::ColorBox::kDefaultSize);
  const bool fills = element.Get(ui::View::HorizontalPlacement) == ui::Placement::Fill;
  SetStyle(node, "width", fills ? "auto" : side);
  SetStyle(node, "height", SizeCss(element, ui::VisualElement::Height, side));
}

// Named, it is a picture of that name; unnamed, decoration a reader does not meet.
void MapAccessibility(ui::Element& element, val& node, DomHost& host) {
  const bool named = !element.Get(ui::Accessibility::Description).empty();
  SetOrRemove(node, "role", named ? "img" : "");
  SetOrRemove(node, "aria-hidden", named ? "" : "true");
  MapAccessibleTexts(element, node, host);
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::VisualElement::BackgroundColor,  &MapFill},
    {&ui::VisualElement::Opacity,          &MapFill},
    {&ui::VisualElement::Height,           &MapBox},
    {&ui::VisualElement::MinimumWidth,     &MapBox},
    {&ui::VisualElement::MinimumHeight,    &MapBox},
    {&ui::Accessibility::Description,      &MapAccessibility},
    {&ui::Accessibility::Hint,             &MapAccessibility},
    {&ui::View::HorizontalPlacement,       &MapBox},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::ColorBox::kType);

}  // namespace

val ColorBoxHandler::Create(ui::Element& element, DomHost&) const {
  val node = CreateNode("div", "colorbox");
  node.set("id", element.ElementId());
  node.call<void>("setAttribute", std::string("data-part"), std::string("BackgroundColor"));
  return node;
}

std::span<const PropertyMapping> ColorBoxHandler::Mappings() const {
  return kMappings;
}

std::string_view ColorBoxHandler::Css() const {
  return R"css(
.colorbox { box-sizing: border-box; flex: none; }
)css";
}

}  // namespace qh::web
