#pragma once

#include "framework/elements/HorizontalStack.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// A box layout, left to right: a child placed Fill stretches, the others keep their natural
// width, packed at the start when none fills.
class HorizontalStackHandler final : public ViewHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::HorizontalStack::kType;

  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
  void PlaceChild(ui::Element& element, QWidget& widget, std::size_t index, ui::Element& child,
                  QWidget& childWidget) const override;
};

}  // namespace qh::host
