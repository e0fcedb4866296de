#pragma once

#include "framework/core/ObjectList.h"
#include "framework/styling/Setter.h"

namespace ui {

// An ordered list of setters for elements of one type. Added to a dictionary without a key,
// it dresses every element of that type (and of derived types when AppliesToDerivedTypes).
class Style final : public Object {
  UI_OBJECT(Style, Object)

 public:
  explicit Style(const TypeInfo& targetType) : targetType_(&targetType) {}

  const TypeInfo& TargetType() const { return *targetType_; }
  ObjectList<Setter>& Setters() { return setters_; }
  const ObjectList<Setter>& Setters() const { return setters_; }
  bool AppliesToDerivedTypes() const { return appliesToDerivedTypes_; }
  void SetAppliesToDerivedTypes(bool value) { appliesToDerivedTypes_ = value; }

 private:
  const TypeInfo* targetType_;
  ObjectList<Setter> setters_;
  bool appliesToDerivedTypes_ = false;
};

}  // namespace ui
