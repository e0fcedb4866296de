#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "framework/core/BindableProperty.h"
#include "framework/core/Color.h"
#include "framework/core/Errors.h"
#include "framework/resources/ResourceDictionary.h"

// A style sheet declared as data: tables of styles, setters, visual-state lists and states,
// which BuildStyleSheet turns into styles the way declarations are built: every object first
// (children before parents), then the name scopes, then the values in declaration order.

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
  States,     // the next visual-state group list of the sheet
};

struct SetterValue {
  ValueSource source;
  std::string_view light{};  // the key of a look-up, the light key of a pair, or a text
  std::string_view dark{};
  double first = 0, second = 0;
  int count = 0;  // numbers given to a spacing (1 or 2)
  std::int32_t integer = 0;
  const EnumInfo* enumType = nullptr;
  const ColorPtr* presetColor = nullptr;
  const ui::Placement* presetPlacement = nullptr;
  ObjectPtr (*create)() = nullptr;
};

constexpr SetterValue Pair(std::string_view light, std::string_view dark) {
  return {.source = ValueSource::Pair, .light = light, .dark = dark};
}
constexpr SetterValue Lookup(std::string_view key) {
  return {.source = ValueSource::Lookup, .light = key};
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
  return {.source = ValueSource::NewObject, .create = &CreateInstance<T>};
}
constexpr SetterValue States() {
  return {.source = ValueSource::States};
}

// One setter: a property, its value and, for looked-up values, where the reference stands.
struct SetterRow {
  const BindableProperty* property;
  SetterValue value;
  SourcePosition at{};
};

// A style takes the next `setters` rows of the setter table.
struct StyleRow {
  const TypeInfo* target;
  std::size_t setters;
  std::string_view key{};  // empty: implicit, filed under the target type
  bool appliesToDerived = false;
};

// A state takes the next `setters` rows of the state-setter table.
struct StateRow {
  std::string_view name;
  std::size_t setters;
};

// A visual-state group list has one group, which takes the next `states` state rows.
struct GroupListRow {
  std::string_view group;
  std::size_t states;
};

struct StyleSheetTables {
  std::span<const StyleRow> styles;
  std::span<const SetterRow> setters;
  std::span<const GroupListRow> groupLists;
  std::span<const StateRow> states;
  std::span<const SetterRow> stateSetters;
};

constexpr std::size_t SumSetters(std::span<const StyleRow> rows) {
  std::size_t n = 0;
  for (const auto& r : rows) n += r.setters;
  return n;
}
constexpr std::size_t SumSetters(std::span<const StateRow> rows) {
  std::size_t n = 0;
  for (const auto& r : rows) n += r.setters;
  return n;
}
constexpr std::size_t SumStates(std::span<const GroupListRow> rows) {
  std::size_t n = 0;
  for (const auto& r : rows) n += r.states;
  return n;
}
constexpr std::size_t CountSource(std::span<const SetterRow> rows, ValueSource source) {
  std::size_t n = 0;
  for (const auto& r : rows) n += r.value.source == source ? 1 : 0;
  return n;
}

// Fills `sheet` from the tables. `module` is the code module of the sheet's class. Throws
// ResourceError, with the reference's position, when a colour is found nowhere.
void BuildStyleSheet(ResourceDictionary& sheet, const StyleSheetTables& tables,
                     const CodeModule& module);

}  // namespace ui::sheet
