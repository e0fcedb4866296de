/*
 * Declares the DOM handler for a vertical stack, which overrides InsertChild because its node
 * holds the nodes of the stack's children.
 */
#pragma once

#include "platform/web/DomHandler.h"

namespace qh::web {

// A flex column, top to bottom.
class VerticalStackHandler final : public DomHandler {
 public:
  emscripten::val Create(ui::Element& element, DomHost& host) const override;
  std::span<const PropertyMapping> Mappings() const override;
  void InsertChild(emscripten::val& node, std::size_t index,
                   emscripten::val& childNode) const override;
};

}  // namespace qh::web
