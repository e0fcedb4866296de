#pragma once

#include "framework/elements/ProgressBar.h"
#include "platform/qt/views/ViewHandler.h"

namespace qh::host {

// A progress bar drawn from the theme (ThemedProgressBar), read by assistive technology as a
// percentage.
class ProgressBarHandler final : public ViewHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::ProgressBar::kType;

  QWidget* Create(ui::Element& element, ViewHost& host, QWidget* parent) const override;
  std::span<const PropertyMapping> Mappings() const override;
};

}  // namespace qh::host
