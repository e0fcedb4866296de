#pragma once

#include <string>
#include <string_view>

#include "framework/core/Value.h"

namespace ui {

// What a property accepts. Colour properties take a colour or a value that follows the
// appearance (a light/dark pair of colours); object properties take objects of one class.
enum class PropertyKind : std::uint8_t {
  Bool,
  Int32,
  Single,
  Double,
  Text,
  Thickness,
  Point,
  Placement,
  Enum,
  Color,
  Object,
};

// A property identifier: one static object per property, declared on the class that owns it
// (or on a helper class for attached properties).
class BindableProperty {
 public:
  BindableProperty(std::string_view name, const TypeInfo& declaringType, PropertyKind kind,
                   Value defaultValue = {}, const void* detail = nullptr);

  static BindableProperty Enum(std::string_view name, const TypeInfo& declaringType,
                               const EnumInfo& info, std::int32_t defaultValue);
  static BindableProperty ObjectOf(std::string_view name, const TypeInfo& declaringType,
                                   const TypeInfo& objectType);

  std::string_view Name() const { return name_; }
  const TypeInfo& DeclaringType() const { return *declaringType_; }
  PropertyKind Kind() const { return kind_; }
  const Value& DefaultValue() const { return default_; }
  // "Label.TextColor", for messages.
  std::string FullName() const;

  // Throws PropertyError when `value` is not of the kind this property takes. Empty values are
  // always accepted: they clear.
  void CheckValue(const Value& value) const;

 private:
  std::string_view name_;
  const TypeInfo* declaringType_;
  PropertyKind kind_;
  Value default_;
  const void* detail_;  // EnumInfo of an enumeration, TypeInfo of an object property
};

}  // namespace ui
