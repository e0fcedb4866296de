#pragma once

#include "framework/elements/Element.h"

namespace ui {

// Depth-first, parents before children, in child order.
template <class Visit>
void ForEachInTree(Element& root, Visit&& visit) {
  visit(root);
  for (std::size_t i = 0; i < root.ChildCount(); ++i) {
    if (Element* child = root.ChildAt(i)) ForEachInTree(*child, visit);
  }
}

// The first element of class T in the tree for which `match` holds (any, without one), or null.
template <class T, class Match>
T* FindFirst(Element& root, Match match) {
  T* found = nullptr;
  ForEachInTree(root, [&](Element& e) {
    auto* candidate = dynamic_cast<T*>(&e);
    if (found == nullptr && candidate != nullptr && match(*candidate)) found = candidate;
  });
  return found;
}
template <class T>
T* FindFirst(Element& root) {
  return FindFirst<T>(root, [](const T&) { return true; });
}

}  // namespace ui
