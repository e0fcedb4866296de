/*
 * Shows a busy indicator element as a ThemedBusyIndicator. Create only makes and names the widget;
 * the mapping table sends running state and colour to separate setters, so a change of colour
 * leaves the running state alone.
 */
#include "platform/qt/views/handlers/BusyIndicatorHandler.h"

#include "framework/elements/Accessibility.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/handlers/CommonMappings.h"
#include "platform/qt/views/handlers/ThemedBusyIndicator.h"

namespace qh::host {
namespace {

void MapRunning(ui::Element& element, QWidget& widget, ViewHost&) {
  // The unchecked cast relies on Create making this widget type.
  static_cast<ThemedBusyIndicator&>(widget).SetRunning(element.Get(ui::BusyIndicator::IsRunning));
}

void MapColour(ui::Element& element, QWidget& widget, ViewHost&) {
  // With no colour set, ColorOf's default makes this transparent.
  static_cast<ThemedBusyIndicator&>(widget).SetColour(ColorOf(element, ui::BusyIndicator::Color));
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::BusyIndicator::IsRunning,      &MapRunning},
    {&ui::BusyIndicator::Color,          &MapColour},
    {&ui::Accessibility::Description,    &MapControlTexts},
    {&ui::Accessibility::Hint,           &MapControlTexts},
    {&ui::View::HorizontalPlacement,     &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::BusyIndicator::kType);

}  // namespace

QWidget* BusyIndicatorHandler::Create(ui::Element& element, ViewHost&, QWidget* parent) const {
  auto* indicator = new ThemedBusyIndicator(parent);
  indicator->setObjectName(ToQString(static_cast<ui::BusyIndicator&>(element).ElementId()));
  return indicator;
}

std::span<const PropertyMapping> BusyIndicatorHandler::Mappings() const {
  // The span points into a constant array with static lifetime, so it stays valid after the call.
  return kMappings;
}

}  // namespace qh::host
