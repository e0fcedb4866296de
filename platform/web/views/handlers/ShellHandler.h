#pragma once

#include "platform/web/views/DomHandler.h"

namespace qh::web {

// The shell: a header (the navigation bar with the shown page's title) over that page.
class ShellHandler final : public DomHandler {
 public:
  emscripten::val Create(ui::Element& element, DomHost& host) const override;
  std::span<const PropertyMapping> Mappings() const override;
};

}  // namespace qh::web
