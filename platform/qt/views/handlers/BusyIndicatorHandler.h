#pragma once

#include "framework/elements/BusyIndicator.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// A busy indicator drawn from the theme (ThemedBusyIndicator).
class BusyIndicatorHandler final : public ViewHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::BusyIndicator::kType;

  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
};

}  // namespace qh::host
