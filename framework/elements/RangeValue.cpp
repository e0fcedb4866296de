/*
 * Lets a value through when its kind is the property's own; otherwise throws a PropertyError that
 * names the property.
 */
#include "framework/elements/RangeValue.h"

#include <string>

#include "framework/core/Errors.h"

namespace ui {

void RefuseAppearancePair(const BindableProperty& property, const Value& value) {
  if (value.Kind() == property.Kind()) return;
  throw PropertyError(property.FullName() + " does not take a value that follows the appearance");
}

}  // namespace ui
