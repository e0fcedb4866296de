#pragma once

#include "framework/elements/Label.h"
#include "platform/web/views/DomHandler.h"

namespace qh::web {

// Text: a heading (h1, h2, ...) when it has a heading level, else a paragraph.
class LabelHandler final : public DomHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::Label::kType;

  emscripten::val Create(ui::Element& element, DomHost& host) const override;
  std::span<const PropertyMapping> Mappings() const override;
  std::string_view Css() const override;
};

}  // namespace qh::web
