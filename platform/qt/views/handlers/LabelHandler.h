/*
 * Declares the handler for Label elements, which makes the text widget and lists the mappings that
 * carry property changes to it.
 */
#pragma once

#include "framework/elements/Label.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// QLabel.
class LabelHandler final : public ViewHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::Label::kType;

  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
};

}  // namespace qh::host
