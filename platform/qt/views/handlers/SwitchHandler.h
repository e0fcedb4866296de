#pragma once

#include "framework/elements/Switch.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// A switch drawn from the theme: a track and a thumb that sits at its end for on. A click or
// Space flips it.
class SwitchHandler final : public ViewHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::Switch::kType;

  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
};

}  // namespace qh::host
