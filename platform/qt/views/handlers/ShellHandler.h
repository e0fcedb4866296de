#pragma once

#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// A window: navigation bar over the current page.
class ShellHandler final : public ViewHandler {
 public:
  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
};

}  // namespace qh::host
