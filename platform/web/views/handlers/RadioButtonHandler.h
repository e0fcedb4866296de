#pragma once

#include "framework/elements/RadioButton.h"
#include "platform/web/views/DomHandler.h"

namespace qh::web {

// A native radio button in a label with its text, drawn by the theme (appearance: none). Its
// name is its group's, so that the browser moves through the group with the arrow keys and
// Tab stops at the group once.
class RadioButtonHandler final : public DomHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::RadioButton::kType;

  emscripten::val Create(ui::Element& element, DomHost& host) const override;
  std::span<const PropertyMapping> Mappings() const override;
  std::string_view Css() const override;
  std::span<const char* const> Events() const override;
  void OnEvent(ui::Element& element, emscripten::val& node, std::string_view type) const override;
};

}  // namespace qh::web
