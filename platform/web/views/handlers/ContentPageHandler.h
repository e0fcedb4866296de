#pragma once

#include "framework/elements/ContentPage.h"
#include "platform/web/views/DomHandler.h"

namespace qh::web {

// A page: the document's main region, its background and padding around its content.
class ContentPageHandler final : public DomHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::ContentPage::kType;

  emscripten::val Create(ui::Element& element, DomHost& host) const override;
  std::span<const PropertyMapping> Mappings() const override;
  std::string_view Css() const override;
  void InsertChild(ui::Element& element, emscripten::val& node, std::size_t index,
                   ui::Element& child, emscripten::val& childNode) const override;
};

}  // namespace qh::web
