#pragma once

#include <memory>

#include "framework/elements/View.h"

namespace ui {

// A view that arranges other views, in the order they were added: the base of rows, columns
// and grids, which say where each child goes.
class Layout : public View {
  UI_OBJECT(Layout, View)

 public:
  // Adds `child` after the others. Throws PropertyError when it is null or has another parent.
  void Add(std::shared_ptr<View> child);
  // Takes `child` out; false when it is not a child of this layout.
  bool Remove(const View& child) { return RemoveChild(child); }
  std::shared_ptr<View> ChildView(std::size_t i) const { return ChildAs<View>(i); }

 protected:
  // Throws PropertyError unless `child` could be added now.
  void CheckAddable(const View* child) const;
};

}  // namespace ui
