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

// The first element of class T in the tree, or null.
template <class T>
T* FindFirst(Element& root) {
  T* found = nullptr;
  ForEachInTree(root, [&](Element& e) {
    if (found == nullptr) found = dynamic_cast<T*>(&e);
  });
  return found;
}

}  // namespace ui
