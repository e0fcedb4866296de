/*
 * Renders a vertical stack as a div whose class makes it a flex column, so the browser does the
 * stacking: Create makes the node, the mapping table turns properties into inline styles on it,
 * and InsertChild places child nodes by index.
 */
#include "platform/web/views/handlers/VerticalStackHandler.h"

#include "framework/elements/VerticalStack.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/Css.h"
#include "platform/web/views/handlers/CommonMappings.h"

namespace qh::web {
namespace {

using emscripten::val;

void MapPadding(ui::Element& element, val& node, DomHost&) {
  SetStyle(node, "padding", Box(element.Get(ui::VerticalStack::Padding)));
}

// A flex gap falls only between neighbouring children, so a stack with one child shows none; space
// at the edges comes from the padding alone.
void MapSpacing(ui::Element& element, val& node, DomHost&) {
  SetStyle(node, "gap", Px(element.Get(ui::VerticalStack::Spacing)));
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::VerticalStack::Padding,     &MapPadding},
    {&ui::VerticalStack::Spacing,     &MapSpacing},
    {&ui::View::HorizontalPlacement,  &MapPlacement},
    {&ui::VisualElement::IsEnabled,   &MapEnabled},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::VerticalStack::kType);

}  // namespace

val VerticalStackHandler::Create(ui::Element&, DomHost&) const {
  return CreateNode("div", "stack");
}

void VerticalStackHandler::InsertChild(ui::Element&, val& node, std::size_t index, ui::Element&,
                                       val& childNode) const {
  PlaceAt(node, index, childNode);
}

// The span stays valid after the return because the table has static storage.
std::span<const PropertyMapping> VerticalStackHandler::Mappings() const {
  return kMappings;
}

std::string_view VerticalStackHandler::Css() const {
  return R"css(
.stack { display: flex; flex-direction: column; box-sizing: border-box; }
)css";
}

}  // namespace qh::web
