/*
 * Shows a frame through OutlinedBox, which owns the node's structure, its styles and its CSS.
 * Create builds the box with the stroke's part as first child, MapLook gathers the frame's values
 * into an OutlinedBox and shows it, and InsertChild puts the content after that part.
 */
#include "platform/web/views/handlers/FrameHandler.h"

#include <algorithm>

#include "framework/hosting/HostedTypes.h"
#include "platform/web/views/Css.h"
#include "platform/web/views/handlers/CommonMappings.h"
#include "platform/web/views/handlers/OutlinedBox.h"

namespace qh::web {
namespace {

using emscripten::val;

// One unit wide, as a frame's outline is.
constexpr double kOutline = 1;

// Every property of the look maps here, because border, padding, shadow and margin are written
// together. Each run reads all the current values afresh, so the order in which properties change
// does not matter.
void MapLook(ui::Element& element, val& node, DomHost&) {
  const auto& frame = static_cast<const ui::Frame&>(element);
  OutlinedBox look{
      .fill = CssColorOf(frame, ui::VisualElement::BackgroundColor),
      .stroke = CssColorOf(frame, ui::Frame::BorderColor),
      .thickness = kOutline,
      .radius = std::max(0.0f, frame.Get(ui::Frame::CornerRadius)),
      .padding = Box(frame.Get(ui::Frame::Padding)),
  };
  // Without a shadow to draw, look.shadow stays empty, which Show takes as none. The colour is
  // dereferenced untested, so a shadow must come with one.
  if (const std::optional<ui::DrawnShadow> shadow = frame.ShadowToDraw()) {
    look.shadow = CssColor(*shadow->color);
    look.shadowRadius = shadow->radius;
    look.shadowX = shadow->offset.x;
    look.shadowY = shadow->offset.y;
  }
  look.Show(node);
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::Frame::BorderColor,              &MapLook},
    {&ui::Frame::CornerRadius,             &MapLook},
    {&ui::Frame::Padding,                  &MapLook},
    {&ui::Frame::HasShadow,                &MapLook},
    {&ui::Shadow::Radius,                  &MapLook},
    {&ui::Shadow::Opacity,                 &MapLook},
    {&ui::Shadow::Color,                   &MapLook},
    {&ui::Shadow::Offset,                  &MapLook},
    {&ui::VisualElement::BackgroundColor,  &MapLook},
    {&ui::VisualElement::IsEnabled,        &MapEnabled},
    {&ui::View::HorizontalPlacement,       &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::Frame::kType);

}  // namespace

val FrameHandler::Create(ui::Element& element, DomHost&) const {
  // Show and SetContent both count on the stroke's part being child 0, so the node has to come
  // from OutlinedBox::Create.
  val node = OutlinedBox::Create(ui::Frame::BorderColor);
  node.set("id", element.ElementId());
  return node;
}

void FrameHandler::InsertChild(ui::Element&, val& node, std::size_t, ui::Element&,
                               val& childNode) const {
  OutlinedBox::SetContent(node, childNode);
}

std::span<const PropertyMapping> FrameHandler::Mappings() const {
  return kMappings;
}

std::string_view FrameHandler::Css() const {
  // These rules also style the stroke's part inside an image button, whose own Css() does not
  // repeat them.
  return OutlinedBox::Css();
}

}  // namespace qh::web
