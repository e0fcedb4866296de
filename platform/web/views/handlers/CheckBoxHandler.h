#pragma once

#include "framework/elements/CheckBox.h"
#include "platform/web/views/DomHandler.h"

namespace qh::web {

// A native check box, drawn by the theme (appearance: none) with a mark over it; a click, a
// tap or Space checks or unchecks it.
class CheckBoxHandler final : public DomHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::CheckBox::kType;

  emscripten::val Create(ui::Element& element, DomHost& host) const override;
  std::span<const PropertyMapping> Mappings() const override;
  std::string_view Css() const override;
  std::span<const char* const> Events() const override;
  void OnEvent(ui::Element& element, emscripten::val& node, std::string_view type) const override;
};

}  // namespace qh::web
