/*
 * Checks a setter's value against its property before storing it, which is why the property comes
 * first.
 */
#include "framework/styling/Setter.h"

#include "framework/core/Errors.h"

namespace ui {

void Setter::SetValue(Value value) {
  if (property_ == nullptr) throw PropertyError("a setter's property is assigned before its value");
  property_->CheckValue(value);
  value_ = std::move(value);
}

}  // namespace ui
