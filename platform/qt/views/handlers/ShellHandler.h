#pragma once

#include "framework/elements/Shell.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// A window: navigation bar over the current page.
class ShellHandler final : public ViewHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::Shell::kType;

  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
};

}  // namespace qh::host
