/*
 * Binds the frame type to a handler that also places the content.
 */
#pragma once

#include "framework/elements/Frame.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// An outlined box (OutlinedBox) around the element's one content.
class FrameHandler final : public ViewHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::Frame::kType;

  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
  // Hands the child's widget to the box as its content; `index` and the child element itself are
  // not used.
  void PlaceChild(ui::Element& element, QWidget& widget, std::size_t index, ui::Element& child,
                  QWidget& childWidget) const override;
};

}  // namespace qh::host
