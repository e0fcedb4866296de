/*
 * Declares the handler that pairs the border element type with its Qt widget; it holds no state of
 * its own, so its methods work from the element and widget passed in.
 */
#pragma once

#include "framework/elements/Border.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// An outlined box (OutlinedBox) around the element's one content.
class BorderHandler final : public ViewHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::Border::kType;

  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
  void PlaceChild(ui::Element& element, QWidget& widget, std::size_t index, ui::Element& child,
                  QWidget& childWidget) const override;
};

}  // namespace qh::host
