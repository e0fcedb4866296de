/*
 * Keeps one process-wide list of types and finds them by name with a linear search.
 */
#include "framework/hosting/ClassRegistry.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace ui {
namespace {
std::vector<const TypeInfo*>& Classes() {
  // Built on first use, so registering also works from static initialisers in other files.
  static std::vector<const TypeInfo*> classes;
  return classes;
}
}  // namespace

void ClassRegistry::Register(const TypeInfo& type) {
  if (const TypeInfo* existing = Find(type.name)) {
    if (existing == &type) return;
    throw std::logic_error("the class name '" + std::string(type.name) + "' is already taken");
  }
  // Only the address is kept, so the type must outlive its use through the registry.
  Classes().push_back(&type);
}

const TypeInfo* ClassRegistry::Find(std::string_view name) {
  for (const TypeInfo* type : Classes()) {
    if (type->name == name) return type;
  }
  return nullptr;
}

}  // namespace ui
