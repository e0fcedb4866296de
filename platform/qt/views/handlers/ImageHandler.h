/*
 * Declares the handler for Image elements: it creates the widget and lists the property mappings
 * that keep it up to date.
 */
#pragma once

#include "framework/elements/Image.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// A picture from the bundle, fitted.
class ImageHandler final : public ViewHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::Image::kType;

  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
};

}  // namespace qh::host
