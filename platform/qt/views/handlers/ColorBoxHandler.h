#pragma once

#include "framework/elements/ColorBox.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// A rectangle filled with the element's background colour.
class ColorBoxHandler final : public ViewHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::ColorBox::kType;

  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
};

}  // namespace qh::host
