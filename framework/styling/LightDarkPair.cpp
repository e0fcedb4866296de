/*
 * Picks a pair's member by appearance; resolving the pair shares ownership of it, so a shared_ptr
 * must already hold it.
 */
#include "framework/styling/LightDarkPair.h"

namespace ui {

const Value& LightDarkPair::ValueFor(Appearance appearance) const {
  if (appearance == Appearance::Dark) return hasDark_ ? dark_ : light_;
  return hasLight_ ? light_ : dark_;
}

Value LightDarkPair::ProvideValue(const ServiceContext&) const {
  return Value(std::const_pointer_cast<Object>(shared_from_this()));
}

}  // namespace ui
