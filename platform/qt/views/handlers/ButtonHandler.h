#pragma once

#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// QPushButton, whose clicks and hovering flow back to the element.
class ButtonHandler final : public ViewHandler {
 public:
  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
};

}  // namespace qh::host
