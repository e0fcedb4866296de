/*
 * Binds the content page type to a handler that also places children.
 */
#pragma once

#include "framework/elements/ContentPage.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// The page's background and padding around its content.
class ContentPageHandler final : public ViewHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::ContentPage::kType;

  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
  // Appends the child to the page's column, whatever `index` says, and aligns it by its own
  // horizontal placement.
  void PlaceChild(ui::Element& element, QWidget& widget, std::size_t index, ui::Element& child,
                  QWidget& childWidget) const override;
};

}  // namespace qh::host
