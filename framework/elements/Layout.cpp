/*
 * Adds children to a layout in two steps, checking first and appending after.
 */
#include "framework/elements/Layout.h"

#include <string>

#include "framework/core/Errors.h"

namespace ui {

void Layout::Add(std::shared_ptr<View> child) {
  CheckAddable(child.get());
  AppendChild(std::move(child));
}

void Layout::CheckAddable(const View* child) const {
  // Null must be ruled out first, since the next line dereferences the pointer.
  if (child == nullptr) throw PropertyError(std::string(Type().name) + " cannot add a null view");
  CheckAdoptable(*child);
}

}  // namespace ui
