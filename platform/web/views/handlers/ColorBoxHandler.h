#pragma once

#include "framework/elements/ColorBox.h"
#include "platform/web/views/DomHandler.h"

namespace qh::web {

// A div filled with the element's background colour: an img to assistive technology when it
// is named, hidden from it when not.
class ColorBoxHandler final : public DomHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::ColorBox::kType;

  emscripten::val Create(ui::Element& element, DomHost& host) const override;
  std::span<const PropertyMapping> Mappings() const override;
  std::string_view Css() const override;
};

}  // namespace qh::web
