/*
 * Shows a scroll view as a single div that the browser itself scrolls, vertically only, around one
 * child.
 */
#include "platform/web/views/handlers/ScrollViewHandler.h"

#include "framework/elements/ScrollView.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/handlers/CommonMappings.h"

namespace qh::web {
namespace {

using emscripten::val;

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::View::HorizontalPlacement,  &MapPlacement},
    {&ui::VisualElement::IsEnabled,   &MapEnabled},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::ScrollView::kType);

}  // namespace

val ScrollViewHandler::Create(ui::Element&, DomHost&) const {
  return CreateNode("div", "scroll");
}

void ScrollViewHandler::InsertChild(ui::Element&, val& node, std::size_t, ui::Element&,
                                    val& childNode) const {
  // The index is ignored, as replaceChildren drops whatever the node held before. A child already
  // in place is left alone, since taking it out and putting it back could lose its focus or inner
  // scroll position.
  if (!IsChildAt(node, 0, childNode)) node.call<void>("replaceChildren", childNode);
}

std::span<const PropertyMapping> ScrollViewHandler::Mappings() const {
  return kMappings;
}

std::string_view ScrollViewHandler::Css() const {
  // Without min-height: 0 a flex item in a column may refuse to shrink below its content.
  return R"css(
.scroll {
  flex: 1; min-height: 0; overflow-x: hidden; overflow-y: auto;
  padding-bottom: env(safe-area-inset-bottom); -webkit-overflow-scrolling: touch;
}
)css";
}

}  // namespace qh::web
