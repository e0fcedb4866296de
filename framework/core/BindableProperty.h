#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/Value.h"
#include "framework/core/ValueRules.h"

namespace ui {

// A property identifier: one static object per property, declared on the class that owns it
// (or on a helper class for attached properties). It knows the kind of value it takes and, for
// enumerations and objects, which enumeration or class.
class BindableProperty {
 public:
  constexpr std::string_view Name() const { return name_; }
  const TypeInfo& DeclaringType() const { return *declaringType_; }
  ValueKind Kind() const { return kind_; }
  const Value& DefaultValue() const { return default_; }
  // "Label.TextColor", for messages.
  std::string FullName() const;

  // Throws PropertyError when the property does not take `value`: one of another kind, or one
  // its rule refuses. Empty values are always taken: they clear. A value that follows the
  // appearance is taken when each of its members is.
  void CheckValue(const Value& value) const;

 protected:
  BindableProperty(std::string_view name, const TypeInfo& declaringType, ValueKind kind,
                   Value defaultValue, const EnumInfo* enumType, const TypeInfo* objectType,
                   ValueRule rule = nullptr)
      : name_(name),
        declaringType_(&declaringType),
        kind_(kind),
        default_(std::move(defaultValue)),
        enumType_(enumType),
        objectType_(objectType),
        rule_(rule) {}
  BindableProperty(const BindableProperty&) = delete;
  BindableProperty& operator=(const BindableProperty&) = delete;
  ~BindableProperty() = default;

 private:
  // Null when the property takes `value`, else why not.
  const char* Refusal(const Value& value) const;

  std::string_view name_;
  const TypeInfo* declaringType_;
  ValueKind kind_;
  Value default_;
  const EnumInfo* enumType_;    // of an enumeration property
  const TypeInfo* objectType_;  // of an object property
  ValueRule rule_;              // what it refuses beyond the kind, when anything
};

// Ends a compile-time check at `property`, for a message that names it. A property is made at
// run time, so reading it is not a constant expression: the compiler stops here and says which
// property it is ("the value of 'ui::Button::Text' is not usable in a constant expression"),
// after the chain of calls that led here, whose names say what is wrong.
constexpr bool StopAtProperty(const BindableProperty& property) {
  return property.Name().data() == nullptr;
}

// How a property of C++ type T is stored, read and written.
template <class T>
struct PropertyTraits {
  static constexpr bool kIsEnum = std::is_enum_v<T>;
  static constexpr bool kIsObject = std::is_class_v<T> && std::is_base_of_v<Object, T>;
  using Stored =
      std::conditional_t<kIsEnum, EnumValue, std::conditional_t<kIsObject, ObjectPtr, T>>;
  // What a read returns: the value, the enumerator, or the object.
  using Read =
      std::conditional_t<kIsObject, std::shared_ptr<T>, std::conditional_t<kIsEnum, T, const T&>>;

  static constexpr ValueKind kKind = KindOf<Stored>();
  static const EnumInfo* EnumType() {
    if constexpr (kIsEnum) return &EnumTraits<T>::kInfo;
    return nullptr;
  }
  static const TypeInfo* ObjectType() {
    if constexpr (kIsObject) return &T::kType;
    return nullptr;
  }
  static Read FromValue(const Value& v) {
    if constexpr (kIsObject) {
      return v.As<T>();
    } else if constexpr (kIsEnum) {
      return static_cast<T>(v.Get<EnumValue>().value);
    } else {
      return v.Get<T>();
    }
  }
};

// What a typed property takes without a run-time check: its own type, a number that widens to
// it (an int literal for a double), and for object properties any object of its class (or
// null, which clears). A double never narrows to an integer, nor a number to a boolean.
template <class T, class U>
concept TakesArgument =
    (PropertyTraits<T>::kIsObject &&
     (std::is_null_pointer_v<std::remove_cvref_t<U>> ||
      std::is_convertible_v<std::remove_cvref_t<U>, std::shared_ptr<T>>)) ||
    (!PropertyTraits<T>::kIsObject && std::is_convertible_v<U, T> &&
     !std::is_same_v<std::remove_cvref_t<U>, Value> &&
     !(std::is_floating_point_v<std::remove_cvref_t<U>> && std::is_integral_v<T>) &&
     (!std::is_same_v<T, bool> || std::is_same_v<std::remove_cvref_t<U>, bool>));

// A property of `Owner` whose values are of C++ type T: a number or small value type, text
// (std::string), a framework enumeration, or a framework object class (a Color, a View, ...).
// It applies to objects of `Scope`: the owner's own type, or a wider base for a property that
// any object of that base may carry, as an attached property.
template <class Owner, class T, class Scope = Owner>
class Property final : public BindableProperty {
 public:
  using OwnerType = Owner;
  using ScopeType = Scope;
  using ValueType = T;
  using Traits = PropertyTraits<T>;

  // The default is the type's own (zero, empty text, the first enumerator, no object).
  explicit Property(std::string_view name) : Property(name, ZeroValue()) {}
  template <class D>
    requires(!Traits::kIsObject && std::is_convertible_v<D, T>)
  Property(std::string_view name, D defaultValue)
      : Property(name, Value(StoredOf(static_cast<T>(defaultValue)))) {}
  // With a rule that refuses some values of the type (a negative length); the default must be
  // one it takes.
  template <class D>
    requires(!Traits::kIsObject && std::is_convertible_v<D, T>)
  Property(std::string_view name, D defaultValue, ValueRule rule)
      : Property(name, Value(StoredOf(static_cast<T>(defaultValue))), rule) {}

  // The value to store for an argument this property takes.
  template <class U>
    requires TakesArgument<T, U>
  static Value Store(U&& v) {
    if constexpr (Traits::kIsObject) {
      if constexpr (std::is_null_pointer_v<std::remove_cvref_t<U>>) {
        return Value();
      } else {
        return Value(std::shared_ptr<T>(std::forward<U>(v)));
      }
    } else {
      return Value(StoredOf(static_cast<T>(std::forward<U>(v))));
    }
  }

 private:
  static Value ZeroValue() {
    if constexpr (Traits::kIsObject) {
      return Value();
    } else {
      return Value(StoredOf(T{}));
    }
  }
  static typename Traits::Stored StoredOf(T v) {
    if constexpr (Traits::kIsEnum) {
      return EnumValue::Of(v);
    } else {
      return v;
    }
  }

  Property(std::string_view name, Value defaultValue, ValueRule rule = nullptr)
      : BindableProperty(name, Owner::kType, Traits::kKind, std::move(defaultValue),
                         Traits::EnumType(), Traits::ObjectType(), rule) {}
};

}  // namespace ui
