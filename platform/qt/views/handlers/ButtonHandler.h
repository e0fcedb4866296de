#pragma once

#include "framework/elements/Button.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// QPushButton, whose clicks and hovering flow back to the element.
class ButtonHandler final : public ViewHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::Button::kType;

  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
};

}  // namespace qh::host
