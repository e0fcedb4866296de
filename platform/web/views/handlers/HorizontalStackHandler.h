#pragma once

#include "framework/elements/HorizontalStack.h"
#include "platform/web/views/DomHandler.h"

namespace qh::web {

// A flex row, left to right: a child placed Fill grows, the others keep their natural width.
class HorizontalStackHandler final : public DomHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::HorizontalStack::kType;

  emscripten::val Create(ui::Element& element, DomHost& host) const override;
  std::span<const PropertyMapping> Mappings() const override;
  std::string_view Css() const override;
  void InsertChild(ui::Element& element, emscripten::val& node, std::size_t index,
                   ui::Element& child, emscripten::val& childNode) const override;
};

}  // namespace qh::web
