#pragma once

#include "framework/elements/ImageButton.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// A push button that shows a bundled picture, whose clicks and hovering flow back to the
// element.
class ImageButtonHandler final : public ViewHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::ImageButton::kType;

  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
};

}  // namespace qh::host
