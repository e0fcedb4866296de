/*
 * Declares the handler for a scroll view, which besides making the widget has to put the content's
 * widget into it.
 */
#pragma once

#include "framework/elements/ScrollView.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// QScrollArea, scrolling its one content vertically.
class ScrollViewHandler final : public ViewHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::ScrollView::kType;

  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
  // A second call replaces the content of the first, so the last child placed is the one shown;
  // the index plays no part.
  void PlaceChild(ui::Element& element, QWidget& widget, std::size_t index, ui::Element& child,
                  QWidget& childWidget) const override;
};

}  // namespace qh::host
