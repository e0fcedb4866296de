#pragma once

#include <span>

#include "framework/core/Object.h"

namespace ui {

// One row of a host's table from element type to what handles it.
template <class Handler>
struct TypeEntry {
  const TypeInfo* type;
  const Handler* handler;
};

// What `table` names for `type`, or for its nearest base type that it names; null when none.
// How every host finds the handler of an element.
template <class Handler>
const Handler* FindForType(std::span<const TypeEntry<Handler>> table, const TypeInfo& type) {
  for (const TypeInfo* t = &type; t != nullptr; t = t->base) {
    for (const auto& entry : table) {
      if (entry.type == t) return entry.handler;
    }
  }
  return nullptr;
}

}  // namespace ui
