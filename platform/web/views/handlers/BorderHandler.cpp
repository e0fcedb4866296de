/*
 * Shows a border element as one outlined box around its child. MapLook turns the stroke, shape,
 * thickness, padding and background into the box's look, while the enabled state and the placement
 * go through the mappings shared with other handlers. OutlinedBox supplies the node's structure
 * and its style rules.
 */
#include "platform/web/views/handlers/BorderHandler.h"

#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/Css.h"
#include "platform/web/views/handlers/CommonMappings.h"
#include "platform/web/views/handlers/OutlinedBox.h"

namespace qh::web {
namespace {

using emscripten::val;

void MapLook(ui::Element& element, val& node, DomHost&) {
  const auto& border = static_cast<const ui::Border&>(element);
  // The look is passed on as a whole: whichever property changed, all five values are read again
  // from the element, so none has to be remembered between calls.
  OutlinedBox{
      .fill = CssColorOf(border, ui::VisualElement::BackgroundColor),
      .stroke = CssColorOf(border, ui::Border::Stroke),
      .thickness = border.Get(ui::Border::StrokeThickness),
      .radius = border.CornerRadius(),
      .padding = Box(border.Get(ui::Border::Padding)),
  }
      .Show(node);
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::Border::Stroke,                  &MapLook},
    {&ui::Border::StrokeShape,             &MapLook},
    {&ui::Border::StrokeThickness,         &MapLook},
    {&ui::Border::Padding,                 &MapLook},
    {&ui::VisualElement::BackgroundColor,  &MapLook},
    {&ui::VisualElement::IsEnabled,        &MapEnabled},
    {&ui::View::HorizontalPlacement,       &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::Border::kType);

}  // namespace

val BorderHandler::Create(ui::Element& element, DomHost&) const {
  val node = OutlinedBox::Create(ui::Border::Stroke);
  node.set("id", element.ElementId());
  return node;
}

// The index is not used: whichever position is asked for, the child's node is handed over as the
// box's content.
void BorderHandler::InsertChild(ui::Element&, val& node, std::size_t, ui::Element&,
                                val& childNode) const {
  OutlinedBox::SetContent(node, childNode);
}

std::span<const PropertyMapping> BorderHandler::Mappings() const {
  return kMappings;
}

std::string_view BorderHandler::Css() const {
  return OutlinedBox::Css();
}

}  // namespace qh::web
