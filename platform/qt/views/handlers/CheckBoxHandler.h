#pragma once

#include "framework/elements/CheckBox.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// A check box drawn from the theme: a square outlined in its colour, filled and marked when
// checked. A click or Space checks or unchecks it.
class CheckBoxHandler final : public ViewHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::CheckBox::kType;

  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
};

}  // namespace qh::host
