#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "framework/core/GridLength.h"
#include "framework/core/Object.h"

namespace ui {

// Four doubles around a box: left, top, right, bottom.
struct Thickness {
  double left = 0, top = 0, right = 0, bottom = 0;

  constexpr Thickness() = default;
  // One number: the same on every side.
  constexpr explicit Thickness(double uniform)
      : left(uniform), top(uniform), right(uniform), bottom(uniform) {}
  // Two numbers: horizontal on left and right, vertical on top and bottom.
  constexpr Thickness(double horizontal, double vertical)
      : left(horizontal), top(vertical), right(horizontal), bottom(vertical) {}
  constexpr Thickness(double l, double t, double r, double b)
      : left(l), top(t), right(r), bottom(b) {}
  friend constexpr bool operator==(const Thickness&, const Thickness&) = default;
};

// A pair of doubles.
struct Point {
  double x = 0, y = 0;
  friend constexpr bool operator==(const Point&, const Point&) = default;
};

// Where a view sits along an axis inside the space its parent gives it. A 4-byte value with
// predefined instances, like a small struct of the platform rather than an enumeration.
struct Placement {
  std::int32_t alignment = 3;
  friend constexpr bool operator==(const Placement&, const Placement&) = default;

  static const Placement Start;
  static const Placement Center;
  static const Placement End;
  static const Placement Fill;
};
inline constexpr Placement Placement::Start{0};
inline constexpr Placement Placement::Center{1};
inline constexpr Placement Placement::End{2};
inline constexpr Placement Placement::Fill{3};

// Describes a framework enumeration so that its values keep their type inside a Value.
struct EnumInfo {
  std::string_view name;
};

// Every framework enumeration declares its descriptor through this trait.
template <class E>
struct EnumTraits;

struct EnumValue {
  const EnumInfo* type = nullptr;
  std::int32_t value = 0;
  friend constexpr bool operator==(const EnumValue&, const EnumValue&) = default;

  template <class E>
  static constexpr EnumValue Of(E e) {
    return EnumValue{&EnumTraits<E>::kInfo, static_cast<std::int32_t>(e)};
  }
};

#define UI_ENUM(Enum)                       \
  template <>                               \
  struct EnumTraits<Enum> {                 \
    static constexpr EnumInfo kInfo{#Enum}; \
  }

// How a value is stored; the order of this list is the order of ValueKind below.
using ValueStorage = std::variant<std::monostate, bool, std::int32_t, float, double, std::string,
                                  Thickness, Point, Placement, GridLengths, EnumValue, ObjectPtr>;

// The kinds of value a property can hold. Numbers keep their width: a double 0 and an int32 0
// are different values. A kind is the index of its alternative in ValueStorage.
enum class ValueKind : std::uint8_t {
  Empty,
  Bool,
  Int32,
  Single,
  Double,
  Text,
  Thickness,
  Point,
  Placement,
  GridLengths,
  Enum,
  Object,
};

// The C++ type a kind is stored as.
template <ValueKind K>
using StorageOf = std::variant_alternative_t<static_cast<std::size_t>(K), ValueStorage>;

static_assert(std::variant_size_v<ValueStorage> == static_cast<std::size_t>(ValueKind::Object) + 1,
              "one kind per alternative");
static_assert(std::is_same_v<StorageOf<ValueKind::Empty>, std::monostate> &&
                  std::is_same_v<StorageOf<ValueKind::Bool>, bool> &&
                  std::is_same_v<StorageOf<ValueKind::Int32>, std::int32_t> &&
                  std::is_same_v<StorageOf<ValueKind::Single>, float> &&
                  std::is_same_v<StorageOf<ValueKind::Double>, double> &&
                  std::is_same_v<StorageOf<ValueKind::Text>, std::string> &&
                  std::is_same_v<StorageOf<ValueKind::Thickness>, Thickness> &&
                  std::is_same_v<StorageOf<ValueKind::Point>, Point> &&
                  std::is_same_v<StorageOf<ValueKind::Placement>, Placement> &&
                  std::is_same_v<StorageOf<ValueKind::GridLengths>, GridLengths> &&
                  std::is_same_v<StorageOf<ValueKind::Enum>, EnumValue> &&
                  std::is_same_v<StorageOf<ValueKind::Object>, ObjectPtr>,
              "ValueKind and ValueStorage list the kinds in the same order");

namespace detail {
template <class T, class Variant>
struct AlternativeIndex;
template <class T, class... Ts>
struct AlternativeIndex<T, std::variant<Ts...>> {
  static constexpr std::size_t value = [] {
    constexpr bool matches[] = {std::is_same_v<T, Ts>...};
    std::size_t i = 0;
    while (i < sizeof...(Ts) && !matches[i]) ++i;
    return i;
  }();
};
}  // namespace detail

// The kind a stored type T stands for.
template <class T>
constexpr ValueKind KindOf() {
  constexpr std::size_t index = detail::AlternativeIndex<T, ValueStorage>::value;
  static_assert(index < std::variant_size_v<ValueStorage>, "not a type a value stores");
  return static_cast<ValueKind>(index);
}

std::string_view KindName(ValueKind kind);

// A property value: a number of a given width, a text, a small framework value or an object.
class Value {
 public:
  constexpr Value() = default;
  // Null stands for no value: given to a property, it clears.
  constexpr Value(std::nullptr_t) {}
  constexpr Value(bool v) : data_(v) {}
  constexpr Value(std::int32_t v) : data_(v) {}
  constexpr Value(float v) : data_(v) {}
  constexpr Value(double v) : data_(v) {}
  Value(std::string v) : data_(std::move(v)) {}
  Value(std::string_view v) : data_(std::string(v)) {}
  Value(const char* v) {
    if (v != nullptr) data_ = std::string(v);
  }
  constexpr Value(Thickness v) : data_(v) {}
  constexpr Value(Point v) : data_(v) {}
  constexpr Value(Placement v) : data_(v) {}
  Value(GridLengths v) : data_(std::move(v)) {}
  constexpr Value(EnumValue v) : data_(v) {}
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>,
            class = decltype(EnumTraits<E>::kInfo)>
  constexpr Value(E e) : data_(EnumValue::Of(e)) {}
  template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
  Value(std::shared_ptr<T> object) {
    if (object) data_ = ObjectPtr(std::move(object));
  }

  ValueKind Kind() const { return static_cast<ValueKind>(data_.index()); }
  bool IsEmpty() const { return Kind() == ValueKind::Empty; }

  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(data_);
  }
  // The value as T; throws std::bad_variant_access when it holds another kind.
  template <class T>
  const T& Get() const {
    return std::get<T>(data_);
  }
  const std::string& Text() const { return Get<std::string>(); }

  // The object held, viewed as T, or null when it holds no object or one of another class.
  template <class T>
  std::shared_ptr<T> As() const {
    if (auto* p = std::get_if<ObjectPtr>(&data_)) return std::dynamic_pointer_cast<T>(*p);
    return nullptr;
  }
  Object* RawObject() const {
    auto* p = std::get_if<ObjectPtr>(&data_);
    return p != nullptr ? p->get() : nullptr;
  }

  // Same kind and equal contents; objects compare by identity.
  friend bool operator==(const Value&, const Value&) = default;

 private:
  ValueStorage data_;
};

}  // namespace ui
