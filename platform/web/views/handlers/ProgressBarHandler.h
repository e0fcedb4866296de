#pragma once

#include "framework/elements/ProgressBar.h"
#include "platform/web/views/DomHandler.h"

namespace qh::web {

// A progress bar (role progressbar, its value a percentage) with a fill drawn from the theme.
class ProgressBarHandler final : public DomHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::ProgressBar::kType;

  emscripten::val Create(ui::Element& element, DomHost& host) const override;
  std::span<const PropertyMapping> Mappings() const override;
  std::string_view Css() const override;
};

}  // namespace qh::web
