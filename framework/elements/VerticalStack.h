#pragma once

#include "framework/elements/View.h"

namespace ui {

// Arranges its children top to bottom, in the order they were added.
class VerticalStack : public View {
  UI_OBJECT(VerticalStack, View)

 public:
  static const Property<VerticalStack, Thickness> Padding;
  static const Property<VerticalStack, double> Spacing;

  // Adds `child` at the bottom. Throws PropertyError when it has another parent.
  void Add(std::shared_ptr<View> child) { AppendChild(std::move(child)); }
  // Takes `child` out; false when it is not a child of this stack.
  bool Remove(const View& child) { return RemoveChild(child); }
  std::shared_ptr<View> ChildView(std::size_t i) const { return ChildAs<View>(i); }
};

}  // namespace ui
