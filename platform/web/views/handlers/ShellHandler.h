#pragma once

#include "framework/elements/Shell.h"
#include "platform/web/views/DomHandler.h"

namespace qh::web {

// The shell: a header (the navigation bar with the shown page's title) over that page.
class ShellHandler final : public DomHandler {
 public:
  static constexpr const ui::TypeInfo* kShows = &ui::Shell::kType;

  emscripten::val Create(ui::Element& element, DomHost& host) const override;
  emscripten::val Adopt(ui::Element& element, DomHost& host, emscripten::val node) const override;
  std::span<const PropertyMapping> Mappings() const override;
  std::string_view Css() const override;
};

}  // namespace qh::web
