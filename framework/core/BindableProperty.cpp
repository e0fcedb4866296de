#include "framework/core/BindableProperty.h"

#include "framework/core/Color.h"
#include "framework/core/Errors.h"
#include "framework/core/ThemedValue.h"

namespace ui {

BindableProperty::BindableProperty(std::string_view name, const TypeInfo& declaringType,
                                   PropertyKind kind, Value defaultValue, const void* detail)
    : name_(name),
      declaringType_(&declaringType),
      kind_(kind),
      default_(std::move(defaultValue)),
      detail_(detail) {}

BindableProperty BindableProperty::Enum(std::string_view name, const TypeInfo& declaringType,
                                        const EnumInfo& info, std::int32_t defaultValue) {
  return BindableProperty(name, declaringType, PropertyKind::Enum, EnumValue{&info, defaultValue},
                          &info);
}

BindableProperty BindableProperty::ObjectOf(std::string_view name, const TypeInfo& declaringType,
                                            const TypeInfo& objectType) {
  return BindableProperty(name, declaringType, PropertyKind::Object, {}, &objectType);
}

std::string BindableProperty::FullName() const {
  std::string full(declaringType_->name);
  full += '.';
  full += name_;
  return full;
}

namespace {

constexpr ValueKind kPlainKinds[] = {
    ValueKind::Bool,   ValueKind::Int32,     ValueKind::Single,
    ValueKind::Double, ValueKind::Text,      ValueKind::Thickness,
    ValueKind::Point,  ValueKind::Placement, ValueKind::Enum,
};

bool IsColorObject(const Object* object) {
  return object != nullptr && object->Type().IsA(Color::kType);
}

bool IsColorOrEmpty(const Value& v) {
  return v.IsEmpty() || IsColorObject(v.RawObject());
}

}  // namespace

void BindableProperty::CheckValue(const Value& value) const {
  if (value.IsEmpty()) return;
  bool ok = false;
  switch (kind_) {
    case PropertyKind::Enum:
      ok = value.Is<EnumValue>() && value.Get<EnumValue>().type == detail_;
      break;
    case PropertyKind::Color: {
      const Object* object = value.RawObject();
      if (const ThemedValue* themed = object != nullptr ? object->AsThemed() : nullptr) {
        ok = IsColorOrEmpty(themed->ValueFor(Appearance::Light)) &&
             IsColorOrEmpty(themed->ValueFor(Appearance::Dark));
      } else {
        ok = IsColorObject(object);
      }
      break;
    }
    case PropertyKind::Object: {
      const Object* object = value.RawObject();
      ok = object != nullptr && object->Type().IsA(*static_cast<const TypeInfo*>(detail_));
      break;
    }
    default:
      ok = value.Kind() == kPlainKinds[static_cast<int>(kind_)];
      break;
  }
  if (!ok) {
    throw PropertyError(FullName() + " does not take a value of kind " +
                        std::string(KindName(value.Kind())));
  }
}

}  // namespace ui
