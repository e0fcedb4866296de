#include "platform/web/views/handlers/HorizontalStackHandler.h"

#include "framework/elements/HorizontalStack.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/Css.h"
#include "platform/web/views/handlers/CommonMappings.h"

namespace qh::web {
namespace {

using emscripten::val;

void MapPadding(ui::Element& element, val& node, DomHost&) {
  SetStyle(node, "padding", Box(element.Get(ui::HorizontalStack::Padding)));
}

void MapSpacing(ui::Element& element, val& node, DomHost&) {
  SetStyle(node, "gap", Px(element.Get(ui::HorizontalStack::Spacing)));
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::HorizontalStack::Padding,   &MapPadding},
    {&ui::HorizontalStack::Spacing,   &MapSpacing},
    {&ui::View::HorizontalPlacement,  &MapPlacement},
    {&ui::VisualElement::IsEnabled,   &MapEnabled},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::HorizontalStack::kType);

}  // namespace

val HorizontalStackHandler::Create(ui::Element&, DomHost&) const {
  return CreateNode("div", "row");
}

void HorizontalStackHandler::InsertChild(ui::Element&, val& node, std::size_t index,
                                         ui::Element& child, val& childNode) const {
  PlaceAt(node, index, childNode);
  // Fill shares what the others leave, from a basis of nothing; the others start from their
  // natural width. Both may shrink, down to their content's narrowest (a wrapped label).
  const bool fills = child.Get(ui::View::HorizontalPlacement) == ui::Placement::Fill;
  SetStyle(childNode, "flex", fills ? "1 1 0" : "0 1 auto");
  SetStyle(childNode, "align-self", AlignSelf(child.Get(ui::View::VerticalPlacement)));
}

std::span<const PropertyMapping> HorizontalStackHandler::Mappings() const {
  return kMappings;
}

std::string_view HorizontalStackHandler::Css() const {
  return R"css(
.row { display: flex; flex-direction: row; box-sizing: border-box; min-width: 0; }
)css";
}

}  // namespace qh::web
