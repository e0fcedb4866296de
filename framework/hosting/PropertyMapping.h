#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "framework/core/BindableProperty.h"

namespace ui {

// One row of a host handler's table: the function that shows `property` on the platform's view
// of an element. A property that no row names changes nothing on screen.
template <class MapFunction>
struct PropertyMapping {
  const BindableProperty* property;
  MapFunction map;
};

// Calls `apply` with every distinct function of `table`, once each, in table order: what a
// new view needs to start in step with its element.
template <class MapFunction, class Apply>
void ForEachDistinctMapping(std::span<const PropertyMapping<MapFunction>> table, Apply&& apply) {
  std::vector<MapFunction> applied;
  for (const auto& mapping : table) {
    if (std::find(applied.begin(), applied.end(), mapping.map) != applied.end()) continue;
    applied.push_back(mapping.map);
    apply(mapping.map);
  }
}

// Calls `apply` with every function `table` names for `property`: what a change re-applies.
template <class MapFunction, class Apply>
void ForEachMappingOf(std::span<const PropertyMapping<MapFunction>> table,
                      const BindableProperty& property, Apply&& apply) {
  for (const auto& mapping : table) {
    if (mapping.property == &property) apply(mapping.map);
  }
}

}  // namespace ui
