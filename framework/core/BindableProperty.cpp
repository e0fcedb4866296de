/*
 * Decides whether a property takes a value and words the error when it does not. CheckValue
 * applies Refusal to the value, or to both members of one that follows the appearance, and throws
 * on the first reason returned.
 */
#include "framework/core/BindableProperty.h"

#include "framework/core/Errors.h"
#include "framework/core/ThemedValue.h"

namespace ui {

std::string BindableProperty::FullName() const {
  std::string full(declaringType_->name);
  full += '.';
  full += name_;
  return full;
}

namespace {
// Recognised by its address, not its text, so no rule's own message is mistaken for it.
constexpr char kWrongKind[] = "";  // the message names the kind
}  // namespace

const char* BindableProperty::Refusal(const Value& value) const {
  if (value.IsEmpty()) return nullptr;
  // Must precede the enumeration and object tests, which read the value as that kind.
  if (value.Kind() != kind_) return kWrongKind;
  if (enumType_ != nullptr && value.Get<EnumValue>().type != enumType_) return kWrongKind;
  if (objectType_ != nullptr && !value.RawObject()->Type().IsA(*objectType_)) return kWrongKind;
  return rule_ != nullptr ? rule_(value) : nullptr;
}

void BindableProperty::CheckValue(const Value& value) const {
  const Value* kindOf = &value;
  const char* refusal = nullptr;
  // A property declared to hold a ThemedValue takes it whole instead.
  if (const ThemedValue* themed = AsThemed(value);
      themed != nullptr && objectType_ != &ThemedValue::kType) {
    for (Appearance appearance : {Appearance::Light, Appearance::Dark}) {
      kindOf = &themed->ValueFor(appearance);
      refusal = Refusal(*kindOf);
      if (refusal != nullptr) break;
    }
  } else {
    refusal = Refusal(value);
  }
  if (refusal == kWrongKind) {
    throw PropertyError(FullName() + " does not take a value of kind " +
                        std::string(KindName(kindOf->Kind())));
  }
  if (refusal != nullptr) {
    throw PropertyError(FullName() + " does not take this value: " + refusal);
  }
}

}  // namespace ui
