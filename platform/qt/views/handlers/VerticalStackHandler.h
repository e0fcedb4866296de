/*
 * Declares the Qt handler that shows a vertical stack through a box layout; it has no data
 * members, and what belongs to one stack lives in its widget.
 */
#pragma once

#include "framework/elements/VerticalStack.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// A box layout, top to bottom.
class VerticalStackHandler final : public ViewHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::VerticalStack::kType;

  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
  void PlaceChild(ui::Element& element, QWidget& widget, std::size_t index, ui::Element& child,
                  QWidget& childWidget) const override;
};

}  // namespace qh::host
