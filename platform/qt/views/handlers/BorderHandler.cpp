/*
 * Shows a border element as an OutlinedBox. Create makes the box with no look of its own; fill,
 * stroke, thickness, radius and padding reach it through the mapping table, and its content
 * through PlaceChild.
 */
#include "platform/qt/views/handlers/BorderHandler.h"

#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/handlers/CommonMappings.h"
#include "platform/qt/views/handlers/OutlinedBox.h"

namespace qh::host {
namespace {

// Reads the whole look again whichever part changed, since SetLook takes it as one value. A
// property newly read here needs its own row in the table too, or a change to it alone would not
// reach the box.
void MapLook(ui::Element& element, QWidget& widget, ViewHost&) {
  const auto& border = static_cast<const ui::Border&>(element);
  // The cast is unchecked; it holds because Create makes an OutlinedBox. Colours that are not set
  // arrive as transparent.
  static_cast<OutlinedBox&>(widget).SetLook({
      .fill = ColorOf(border, ui::VisualElement::BackgroundColor),
      .stroke = ColorOf(border, ui::Border::Stroke),
      .thickness = border.Get(ui::Border::StrokeThickness),
      .radius = border.CornerRadius(),
      .padding = ToMargins(border.Get(ui::Border::Padding)),
  });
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

QWidget* BorderHandler::Create(ui::Element& element, ViewHost&, QWidget* parent) const {
  auto* box = new OutlinedBox(ui::Border::Stroke, parent);
  box->setObjectName(ToQString(element.ElementId()));
  return box;
}

void BorderHandler::PlaceChild(ui::Element&, QWidget& widget, std::size_t, ui::Element&,
                               QWidget& childWidget) const {
  // The index has no use here, as the box takes a single content.
  static_cast<OutlinedBox&>(widget).SetContent(childWidget);
}

std::span<const PropertyMapping> BorderHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
