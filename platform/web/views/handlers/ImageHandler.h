#pragma once

#include "framework/elements/Image.h"
#include "platform/web/views/DomHandler.h"

namespace qh::web {

// An img from the site's images, with its description as the alternative text.
class ImageHandler final : public DomHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::Image::kType;

  emscripten::val Create(ui::Element& element, DomHost& host) const override;
  std::span<const PropertyMapping> Mappings() const override;
  std::string_view Css() const override;
};

}  // namespace qh::web
