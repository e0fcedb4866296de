/*
 * Declares the handler that turns a frame element into a DOM node, with its property mappings, its
 * CSS and the placing of its content.
 */
#pragma once

#include "framework/elements/Frame.h"
#include "platform/web/views/DomHandler.h"

namespace qh::web {

// An outlined box (OutlinedBox) around the element's one content.
class FrameHandler final : public DomHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::Frame::kType;

  emscripten::val Create(ui::Element& element, DomHost& host) const override;
  std::span<const PropertyMapping> Mappings() const override;
  std::string_view Css() const override;
  // A new child replaces the one before, whatever its index.
  void InsertChild(ui::Element& element, emscripten::val& node, std::size_t index,
                   ui::Element& child, emscripten::val& childNode) const override;
};

}  // namespace qh::web
