#pragma once

#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// QLabel.
class LabelHandler final : public ViewHandler {
 public:
  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
};

}  // namespace qh::host
