#pragma once

#include "framework/elements/Switch.h"
#include "platform/web/views/DomHandler.h"

namespace qh::web {

// A button with the switch role (aria-checked), drawn as a track and a thumb. A click, a tap,
// Space or Enter flips it.
class SwitchHandler final : public DomHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::Switch::kType;

  emscripten::val Create(ui::Element& element, DomHost& host) const override;
  std::span<const PropertyMapping> Mappings() const override;
  std::string_view Css() const override;
  std::span<const char* const> Events() const override;
  void OnEvent(ui::Element& element, emscripten::val& node, std::string_view type) const override;
};

}  // namespace qh::web
