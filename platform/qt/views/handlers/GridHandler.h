#pragma once

#include "framework/elements/Grid.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// A grid layout: a fixed row or column has its length as minimum, and a child that lies in
// fixed ones only is kept within them; an automatic one its content's natural size; a
// proportional one a stretch factor by its weight.
class GridHandler final : public ViewHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::Grid::kType;

  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
  void PlaceChild(ui::Element& element, QWidget& widget, std::size_t index, ui::Element& child,
                  QWidget& childWidget) const override;
};

}  // namespace qh::host
