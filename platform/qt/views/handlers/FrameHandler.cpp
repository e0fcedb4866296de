/*
 * Shows a frame as an OutlinedBox. Colours, outline, corner radius, padding and shadow share one
 * mapping, which reads them afresh from the element and hands them over as one Look, so that the
 * order in which they change does not matter. The content goes into the same box through
 * PlaceChild.
 */
#include "platform/qt/views/handlers/FrameHandler.h"

#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/handlers/CommonMappings.h"
#include "platform/qt/views/handlers/OutlinedBox.h"

namespace qh::host {
namespace {

// One unit wide, as a frame's outline is.
constexpr qreal kOutline = 1;

void MapLook(ui::Element& element, QWidget& widget, ViewHost&) {
  const auto& frame = static_cast<const ui::Frame&>(element);
  // Built from scratch each time, so nothing of an earlier look survives. A negative corner radius
  // counts as 0, so -4 gives square corners.
  OutlinedBox::Look look{
      .fill = ColorOf(frame, ui::VisualElement::BackgroundColor),
      .stroke = ColorOf(frame, ui::Frame::BorderColor),
      .thickness = kOutline,
      .radius = std::max(0.0f, frame.Get(ui::Frame::CornerRadius)),
      .padding = ToMargins(frame.Get(ui::Frame::Padding)),
  };
  // Without a shadow to draw, the look keeps its default shadow fields; that is how switching
  // HasShadow off removes one drawn before.
  if (const std::optional<ui::DrawnShadow> shadow = frame.ShadowToDraw()) {
    look.shadow = ToQColor(*shadow->color);
    look.shadowRadius = shadow->radius;
    look.shadowOffset = {shadow->offset.x, shadow->offset.y};
  }
  static_cast<OutlinedBox&>(widget).SetLook(look);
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

QWidget* FrameHandler::Create(ui::Element& element, ViewHost&, QWidget* parent) const {
  auto* box = new OutlinedBox(ui::Frame::BorderColor, parent);
  box->setObjectName(ToQString(element.ElementId()));
  return box;
}

void FrameHandler::PlaceChild(ui::Element&, QWidget& widget, std::size_t, ui::Element&,
                              QWidget& childWidget) const {
  // The box takes a single content widget, so the index has no use here. The cast relies on Create
  // having made an OutlinedBox.
  static_cast<OutlinedBox&>(widget).SetContent(childWidget);
}

std::span<const PropertyMapping> FrameHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
