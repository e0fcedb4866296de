#pragma once

#include "framework/elements/Grid.h"
#include "platform/web/views/DomHandler.h"

namespace qh::web {

// A CSS grid: fixed tracks in px, automatic ones auto, proportional ones in fr; each child in
// its lines, placed in its cell by justify-self and align-self.
class GridHandler final : public DomHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::Grid::kType;

  emscripten::val Create(ui::Element& element, DomHost& host) const override;
  std::span<const PropertyMapping> Mappings() const override;
  std::string_view Css() const override;
  void InsertChild(ui::Element& element, emscripten::val& node, std::size_t index,
                   ui::Element& child, emscripten::val& childNode) const override;
};

}  // namespace qh::web
