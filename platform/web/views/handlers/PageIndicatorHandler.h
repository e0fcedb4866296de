#pragma once

#include "framework/elements/PageIndicator.h"
#include "platform/web/views/DomHandler.h"

namespace qh::web {

// A row of dots under a native range input the reader cannot see but can operate (a click on
// a dot, the arrow keys), read as "Page 2 of 5".
class PageIndicatorHandler final : public DomHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::PageIndicator::kType;

  emscripten::val Create(ui::Element& element, DomHost& host) const override;
  std::span<const PropertyMapping> Mappings() const override;
  std::string_view Css() const override;
  std::span<const char* const> Events() const override;
  void OnEvent(ui::Element& element, emscripten::val& node, std::string_view type) const override;
};

}  // namespace qh::web
