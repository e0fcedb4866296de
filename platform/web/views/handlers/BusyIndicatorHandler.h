#pragma once

#include "framework/elements/BusyIndicator.h"
#include "platform/web/views/DomHandler.h"

namespace qh::web {

// A busy indicator: a progress bar with no value (role progressbar, busy while it runs), drawn
// as three dots from the theme that turn unless the reader asks for reduced motion.
class BusyIndicatorHandler final : public DomHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::BusyIndicator::kType;

  emscripten::val Create(ui::Element& element, DomHost& host) const override;
  std::span<const PropertyMapping> Mappings() const override;
  std::string_view Css() const override;
};

}  // namespace qh::web
