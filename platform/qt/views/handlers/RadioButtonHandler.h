#pragma once

#include "framework/elements/RadioButton.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// A radio button drawn from the theme: a ring, a dot in it when checked, and its text. A click
// or Space checks it; the arrow keys move to the next one of its group and check it.
class RadioButtonHandler final : public ViewHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::RadioButton::kType;

  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
};

}  // namespace qh::host
