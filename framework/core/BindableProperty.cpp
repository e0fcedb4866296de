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

bool BindableProperty::Takes(const Value& value) const {
  if (value.IsEmpty()) return true;
  if (value.Kind() != kind_) return false;
  if (enumType_ != nullptr) return value.Get<EnumValue>().type == enumType_;
  if (objectType_ != nullptr) return value.RawObject()->Type().IsA(*objectType_);
  return true;
}

void BindableProperty::CheckValue(const Value& value) const {
  bool ok = false;
  if (const ThemedValue* themed = AsThemed(value);
      themed != nullptr && objectType_ != &ThemedValue::kType) {
    ok = Takes(themed->ValueFor(Appearance::Light)) && Takes(themed->ValueFor(Appearance::Dark));
  } else {
    ok = Takes(value);
  }
  if (!ok) {
    throw PropertyError(FullName() + " does not take a value of kind " +
                        std::string(KindName(value.Kind())));
  }
}

}  // namespace ui
