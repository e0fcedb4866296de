/*
 * Finds a module's bundled resource by scanning its table for an exact path; the first match wins.
 * The framework's module has an empty table.
 */
#include "framework/core/Object.h"

namespace ui {

const CodeModule kFrameworkModule{"ui", nullptr, 0};

CodeModule::ResourceFactory CodeModule::FindResource(std::string_view path) const {
  for (std::size_t i = 0; i < resourceCount_; ++i) {
    if (resources_[i].path == path) return resources_[i].create;
  }
  return nullptr;
}

}  // namespace ui
