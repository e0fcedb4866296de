#pragma once

#include "framework/elements/ImageButton.h"
#include "platform/web/views/DomHandler.h"

namespace qh::web {

// A native button holding the picture, named by the element's description; its clicks and
// pointer flow back to the element.
class ImageButtonHandler final : public DomHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::ImageButton::kType;

  emscripten::val Create(ui::Element& element, DomHost& host) const override;
  std::span<const PropertyMapping> Mappings() const override;
  std::string_view Css() const override;
  std::span<const char* const> Events() const override;
  void OnEvent(ui::Element& element, emscripten::val& node, std::string_view type) const override;
};

}  // namespace qh::web
