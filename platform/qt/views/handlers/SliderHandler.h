#pragma once

#include "framework/elements/Slider.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// A slider drawn from the theme (ThemedSlider), whose drags and keys set the element's value.
class SliderHandler final : public ViewHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::Slider::kType;

  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
};

}  // namespace qh::host
