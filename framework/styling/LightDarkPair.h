#pragma once

#include "framework/core/ThemedValue.h"
#include "framework/resources/StaticResource.h"

namespace ui {

// A value with a light and a dark member. Resolved in a declaration, it yields itself: whoever
// holds it shows the member of the current appearance, and follows when the appearance changes.
class LightDarkPair final : public ThemedValue, public ValueProvider {
 public:
  static constexpr MemberInfo kMembers[] = {{"Light"}, {"Dark"}};
  static constexpr TypeInfo kType{
      "LightDarkPair", &ThemedValue::kType, &kFrameworkModule, nullptr, kMembers, 2};
  const TypeInfo& Type() const override { return kType; }

  void SetLight(Value value) {
    light_ = std::move(value);
    hasLight_ = true;
  }
  void SetDark(Value value) {
    dark_ = std::move(value);
    hasDark_ = true;
  }
  const Value& Light() const { return light_; }
  const Value& Dark() const { return dark_; }
  bool HasLight() const { return hasLight_; }
  bool HasDark() const { return hasDark_; }

  // The member for `appearance`; a member that was not given falls back to the other one.
  const Value& ValueFor(Appearance appearance) const override;
  Value ProvideValue(const ServiceContext& services) const override;

 private:
  Value light_, dark_;
  bool hasLight_ = false, hasDark_ = false;
};

}  // namespace ui
