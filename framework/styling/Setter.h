#pragma once

#include "framework/core/BindableProperty.h"
#include "framework/core/Object.h"
#include "framework/core/Value.h"

namespace ui {

// Joins a property to the value a style or a visual state gives it.
class Setter final : public Object {
 public:
  static constexpr MemberInfo kMembers[] = {{"Value"}};
  static constexpr TypeInfo kType{"Setter", &Object::kType, &kFrameworkModule,
                                  nullptr,  kMembers,       1};
  const TypeInfo& Type() const override { return kType; }

  const BindableProperty* Property() const { return property_; }
  void SetProperty(const BindableProperty& property) { property_ = &property; }
  const Value& GetValue() const { return value_; }
  // Checked against the property's kind, so a style cannot carry a value its target rejects.
  void SetValue(Value value);

 private:
  const BindableProperty* property_ = nullptr;
  Value value_;
};

}  // namespace ui
