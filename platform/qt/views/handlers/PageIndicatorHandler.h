#pragma once

#include "framework/elements/PageIndicator.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// A row of dots, moved by a click on a dot or by the arrow keys, which tells the element.
class PageIndicatorHandler final : public ViewHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::PageIndicator::kType;

  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
};

}  // namespace qh::host
