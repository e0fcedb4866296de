/*
 * Keeps named objects in a list that is scanned from the front, so each registration also walks
 * the names already held.
 */
#include "framework/resources/NameScope.h"

#include "framework/core/Errors.h"

namespace ui {

void NameScope::RegisterName(std::string_view name, ObjectPtr object) {
  if (name.empty()) throw ResourceError("cannot register an empty name");
  if (FindByName(name) != nullptr) {
    throw ResourceError("the name '" + std::string(name) + "' is already registered");
  }
  // The name's text is copied, so the caller's view need not outlive the call.
  names_.emplace_back(name, std::move(object));
}

Object* NameScope::FindByName(std::string_view name) const {
  for (const auto& [registered, object] : names_) {
    if (registered == name) return object.get();
  }
  return nullptr;
}

}  // namespace ui
