#pragma once

#include "framework/elements/Slider.h"
#include "platform/web/views/DomHandler.h"

namespace qh::web {

// A native range input, for its keys, its pointer and what assistive technology knows of it,
// laid unseen over a track and a thumb drawn from the theme.
class SliderHandler final : public DomHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::Slider::kType;

  emscripten::val Create(ui::Element& element, DomHost& host) const override;
  std::span<const PropertyMapping> Mappings() const override;
  std::string_view Css() const override;
  std::span<const char* const> Events() const override;
  void OnEvent(ui::Element& element, emscripten::val& node, std::string_view type) const override;
};

}  // namespace qh::web
