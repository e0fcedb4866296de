#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "framework/core/BindableProperty.h"
#include "framework/core/Color.h"
#include "framework/core/Errors.h"
#include "framework/resources/ResourceDictionary.h"
#include "framework/styling/VisualStates.h"

// A style sheet declared as data: each style with its setters, each visual state with its
// setters, declared under the style they belong to and checked against its target type at
// compile time. BuildStyleSheet turns them into styles the way declarations are built: every
// object first (children before parents), then the name scopes, then the values in
// declaration order.

namespace ui::sheet {

enum class ValueSource : std::uint8_t {
  Pair,         // light/dark pair of two looked-up colours
  Lookup,       // one looked-up colour
  PresetColor,  // a colour the framework predefines, read when assigned
  Text,
  Double,
  Single,
  Int32,
  Bool,
  Enum,
  Placement,  // a predefined placement, read when assigned
  Spacing,    // a thickness from one or two numbers
  Point,
  NewObject,  // a fresh object of a framework class
  States,     // a visual-state group list of one group
};

struct StateRow;

struct SetterValue {
  ValueSource source;
  std::string_view light{};  // the key of a look-up, the light key of a pair, a text, a group
  std::string_view dark{};
  std::size_t lightHash = 0, darkHash = 0;  // of the looked-up keys, computed when compiled
  double first = 0, second = 0;
  int count = 0;  // numbers given to a spacing (1 or 2)
  std::int32_t integer = 0;
  const EnumInfo* enumType = nullptr;
  const ColorPtr* presetColor = nullptr;
  const ui::Placement* presetPlacement = nullptr;
  ObjectPtr (*create)() = nullptr;
  const TypeInfo* createdType = nullptr;
  const StateRow* states = nullptr;  // of a group
  std::size_t stateCount = 0;
  const TypeInfo* statesTarget = nullptr;  // the type the states were declared for
};

// One setter: a property, its value and, for looked-up values, where the reference stands.
struct SetterRow {
  const BindableProperty* property;
  SetterValue value;
  SourcePosition at{};
};

// A named state with the setters that take over while an element is in it.
struct StateRow {
  std::string_view name;
  const SetterRow* setters = nullptr;
  std::size_t setterCount = 0;
  const TypeInfo* target = nullptr;
  constexpr std::span<const SetterRow> Setters() const { return {setters, setterCount}; }
};

// A style: its target type, its setters, and the key it is filed under (none: implicit).
struct StyleRow {
  const TypeInfo* target;
  const SetterRow* setters;
  std::size_t setterCount;
  std::string_view key{};
  bool appliesToDerived = false;
  constexpr std::span<const SetterRow> Setters() const { return {setters, setterCount}; }
};

// ----- values -----

constexpr SetterValue Pair(std::string_view light, std::string_view dark) {
  return {.source = ValueSource::Pair,
          .light = light,
          .dark = dark,
          .lightHash = ResourceDictionary::HashKey(light),
          .darkHash = ResourceDictionary::HashKey(dark)};
}
constexpr SetterValue Lookup(std::string_view key) {
  return {
      .source = ValueSource::Lookup, .light = key, .lightHash = ResourceDictionary::HashKey(key)};
}
constexpr SetterValue Preset(const ColorPtr& color) {
  return {.source = ValueSource::PresetColor, .presetColor = &color};
}
constexpr SetterValue Preset(const ui::Placement& placement) {
  return {.source = ValueSource::Placement, .presetPlacement = &placement};
}
constexpr SetterValue Text(std::string_view text) {
  return {.source = ValueSource::Text, .light = text};
}
constexpr SetterValue Double(double v) {
  return {.source = ValueSource::Double, .first = v};
}
constexpr SetterValue Single(float v) {
  return {.source = ValueSource::Single, .first = v};
}
constexpr SetterValue Int32(std::int32_t v) {
  return {.source = ValueSource::Int32, .integer = v};
}
constexpr SetterValue Bool(bool v) {
  return {.source = ValueSource::Bool, .integer = v ? 1 : 0};
}
template <class E>
constexpr SetterValue Enum(E e) {
  return {.source = ValueSource::Enum,
          .integer = static_cast<std::int32_t>(e),
          .enumType = &EnumTraits<E>::kInfo};
}
constexpr SetterValue Spacing(double uniform) {
  return {.source = ValueSource::Spacing, .first = uniform, .count = 1};
}
constexpr SetterValue Spacing(double horizontal, double vertical) {
  return {.source = ValueSource::Spacing, .first = horizontal, .second = vertical, .count = 2};
}
constexpr SetterValue PointOf(double x, double y) {
  return {.source = ValueSource::Point, .first = x, .second = y};
}
template <class T>
constexpr SetterValue New() {
  return {.source = ValueSource::NewObject, .create = &CreateInstance<T>, .createdType = &T::kType};
}

// ----- rows checked against their style's target type -----

// Types are compared by name below: under the sanitizers, GCC will not compare the addresses
// of two type descriptors in a constant expression.
constexpr bool DerivesFrom(const TypeInfo& type, std::string_view baseName) {
  for (const TypeInfo* t = &type;; t = t->base) {
    if (t->name == baseName) return true;
    if (t->name == Object::kType.name) return false;  // every chain ends at Object
  }
}

// Whether a property of C++ type T takes `value`.
template <class T>
consteval bool Fits(const SetterValue& value) {
  switch (value.source) {
    case ValueSource::Pair:
    case ValueSource::Lookup:
    case ValueSource::PresetColor:
      return std::is_same_v<T, Color>;
    case ValueSource::Text:
      return std::is_same_v<T, std::string>;
    case ValueSource::Double:
      return std::is_same_v<T, double>;
    case ValueSource::Single:
      return std::is_same_v<T, float>;
    case ValueSource::Int32:
      return std::is_same_v<T, std::int32_t>;
    case ValueSource::Bool:
      return std::is_same_v<T, bool>;
    case ValueSource::Enum:
      if constexpr (std::is_enum_v<T>) return value.enumType->name == EnumTraits<T>::kInfo.name;
      return false;
    case ValueSource::Placement:
      return std::is_same_v<T, ui::Placement>;
    case ValueSource::Spacing:
      return std::is_same_v<T, Thickness>;
    case ValueSource::Point:
      return std::is_same_v<T, ui::Point>;
    case ValueSource::NewObject:
      if constexpr (PropertyTraits<T>::kIsObject) {
        return DerivesFrom(*value.createdType, T::kType.name);
      }
      return false;
    case ValueSource::States:
      return std::is_same_v<T, VisualStateGroupList>;
  }
  return false;
}

// What a row may get wrong: each stops the compilation at the row's property, so that the
// compiler names it after the function's name (and, for the first, the style's target type).
template <class Target>
constexpr bool PropertyNotOfTheStylesTargetType(const BindableProperty& property) {
  return StopAtProperty(property);
}
constexpr bool ValueNotOfThePropertysKind(const BindableProperty& property) {
  return StopAtProperty(property);
}
constexpr bool VisualStatesDeclaredForAnotherType(const BindableProperty& property) {
  return StopAtProperty(property);
}

// A setter row for a style whose target is `Target`. Its property must be declared by Target
// or one of its bases, and its value must be of the property's kind; a row that breaks either
// does not compile.
template <class Target>
struct Row {
  SetterRow row;

  template <class Owner, class T, class Scope>
  consteval Row(const Property<Owner, T, Scope>& property, SetterValue value,
                SourcePosition at = {})
      : row{&property, value, at} {
    if constexpr (!std::is_base_of_v<Scope, Target>) {
      PropertyNotOfTheStylesTargetType<Target>(property);
    }
    if (!Fits<T>(value)) ValueNotOfThePropertysKind(property);
    if (value.source == ValueSource::States && value.statesTarget->name != Target::kType.name) {
      VisualStatesDeclaredForAnotherType(property);
    }
  }
};

// The setters of one style or state, for elements of type Target.
template <class Target, std::size_t N>
struct Setters {
  std::array<SetterRow, N> rows;
};
template <class Target, std::size_t N>
consteval Setters<Target, N> SettersOf(const Row<Target> (&rows)[N]) {
  Setters<Target, N> result{};
  for (std::size_t i = 0; i < N; ++i) result.rows[i] = rows[i].row;
  return result;
}

// A state, with or without setters of its own.
constexpr StateRow State(std::string_view name) {
  return {name};
}
template <class Target, std::size_t N>
constexpr StateRow State(std::string_view name, const Setters<Target, N>& setters) {
  return {name, setters.rows.data(), N, &Target::kType};
}

// The states of one group, for elements of type Target.
template <class Target, std::size_t N>
struct States {
  std::array<StateRow, N> rows;
};
template <class Target, std::size_t N>
consteval States<Target, N> StatesOf(const StateRow (&rows)[N]) {
  States<Target, N> result{};
  for (std::size_t i = 0; i < N; ++i) {
    if (rows[i].setterCount > 0 && rows[i].target->name != Target::kType.name) {
      throw "a state's setters were declared for another type";
    }
    result.rows[i] = rows[i];
  }
  return result;
}

// A visual-state group list holding one group named `group` with `states`.
template <class Target, std::size_t N>
constexpr SetterValue Group(std::string_view group, const States<Target, N>& states) {
  return {.source = ValueSource::States,
          .light = group,
          .states = states.rows.data(),
          .stateCount = N,
          .statesTarget = &Target::kType};
}

// An implicit style: it dresses every element of Target (and of derived types when
// `appliesToDerived`).
template <class Target, std::size_t N>
constexpr StyleRow Implicit(const Setters<Target, N>& setters, bool appliesToDerived = false) {
  return {&Target::kType, setters.rows.data(), N, {}, appliesToDerived};
}
// A style filed under `key`, for elements that ask for it.
template <class Target, std::size_t N>
constexpr StyleRow Keyed(std::string_view key, const Setters<Target, N>& setters) {
  return {&Target::kType, setters.rows.data(), N, key};
}

// ----- what a sheet holds: the builder's storage, and the table's order -----

struct SheetCounts {
  std::size_t setters = 0, groupLists = 0, states = 0, stateSetters = 0;
  std::size_t pairs = 0, lookups = 0, presetColors = 0, texts = 0;
};

constexpr SheetCounts Count(std::span<const StyleRow> styles) {
  SheetCounts n;
  const auto value = [&n](const SetterValue& v) {
    n.pairs += v.source == ValueSource::Pair ? 1 : 0;
    n.lookups += v.source == ValueSource::Lookup ? 1 : 0;
    n.presetColors += v.source == ValueSource::PresetColor ? 1 : 0;
    n.texts += v.source == ValueSource::Text ? 1 : 0;
  };
  for (const StyleRow& style : styles) {
    for (const SetterRow& setter : style.Setters()) {
      ++n.setters;
      value(setter.value);
      if (setter.value.source != ValueSource::States) continue;
      ++n.groupLists;
      for (std::size_t s = 0; s < setter.value.stateCount; ++s) {
        ++n.states;
        for (const SetterRow& stateSetter : setter.value.states[s].Setters()) {
          ++n.stateSetters;
          value(stateSetter.value);
        }
      }
    }
  }
  return n;
}

// Stops the check below at the property of the first row whose position does not follow the
// one before it, so that the compiler names it (and, where it shows the arguments, the position).
constexpr bool ReferenceOutOfDeclarationOrder(const BindableProperty& property, SourcePosition) {
  return StopAtProperty(property);
}

// True when the references of the sheet stand at ascending positions in declaration order
// (a state's setters where its group list is declared), as the declarations they stand for.
constexpr bool PositionsAscend(std::span<const StyleRow> styles) {
  SourcePosition last{};
  const auto follows = [&last](const SetterRow& row) {
    if (!row.at.hasPosition) return true;
    const bool after = !last.hasPosition || row.at.line > last.line ||
                       (row.at.line == last.line && row.at.column > last.column);
    last = row.at;
    return after;
  };
  for (const StyleRow& style : styles) {
    for (const SetterRow& setter : style.Setters()) {
      if (!follows(setter)) return ReferenceOutOfDeclarationOrder(*setter.property, setter.at);
      for (std::size_t s = 0; s < setter.value.stateCount; ++s) {
        for (const SetterRow& stateSetter : setter.value.states[s].Setters()) {
          if (!follows(stateSetter)) {
            return ReferenceOutOfDeclarationOrder(*stateSetter.property, stateSetter.at);
          }
        }
      }
    }
  }
  return true;
}

// Fills `sheet` from `styles`. `module` is the code module of the sheet's class. Throws
// ResourceError, with the reference's position, when a colour is found nowhere.
void BuildStyleSheet(ResourceDictionary& sheet, std::span<const StyleRow> styles,
                     const CodeModule& module);

}  // namespace ui::sheet
