#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "framework/core/BindableProperty.h"
#include "framework/core/Event.h"
#include "framework/core/Object.h"
#include "framework/core/ThemedValue.h"
#include "framework/core/Value.h"

namespace ui {

// Where a property value comes from, weakest first. The strongest layer that holds a value
// wins; with none, the property's default applies.
enum class ValueLayer : std::uint8_t { ImplicitStyle, ExplicitStyle, VisualState, Local };
inline constexpr std::size_t kValueLayerCount = 4;

struct PropertyChangedArgs {
  const BindableProperty& property;
};

// An object whose properties are identified by BindableProperty objects, stored per layer,
// and reported when their effective value changes.
class BindableObject : public Object {
  UI_OBJECT(BindableObject, Object)

 public:
  // Raised after the effective value of a property changed; hosts keep their views in step.
  Event<PropertyChangedArgs> PropertyChanged;

  // Sets the local value, which outranks every style and state. Throws PropertyError when the
  // property does not take the value; an empty value (or null) clears.
  void SetValue(const BindableProperty& property, Value value) {
    SetValue(property, std::move(value), ValueLayer::Local);
  }
  // The same through a typed property: a number literal converts to the property's type here,
  // at compile time, and null clears an object property.
  template <class Owner, class T, class Scope, class U>
    requires TakesArgument<T, U>
  void SetValue(const Property<Owner, T, Scope>& property, U&& value) {
    SetValue(property, Property<Owner, T, Scope>::Store(std::forward<U>(value)), ValueLayer::Local);
  }
  void SetValue(const BindableProperty& property, Value value, ValueLayer layer);
  void ClearValue(const BindableProperty& property, ValueLayer layer = ValueLayer::Local);
  bool IsSet(const BindableProperty& property, ValueLayer layer) const;

  // The effective value as stored: the strongest layer's value or the default. A value that
  // follows the appearance is returned as that object.
  const Value& GetStoredValue(const BindableProperty& property) const;
  // The effective value as it applies now: a value that follows the appearance is replaced by
  // its member for the appearance this object is shown in.
  const Value& GetValue(const BindableProperty& property) const {
    return ResolveThemed(GetStoredValue(property), ShownAppearance());
  }
  // The effective value as T; throws std::bad_variant_access when it is of another kind.
  template <class T>
  const T& Get(const BindableProperty& property) const {
    return GetValue(property).Get<T>();
  }
  // The effective value of a typed property: the value, the enumerator, or the object.
  template <class Owner, class T, class Scope>
  typename PropertyTraits<T>::Read Get(const Property<Owner, T, Scope>& property) const {
    return PropertyTraits<T>::FromValue(GetValue(property));
  }

  // Properties whose value follows the appearance report a change, so that what shows them
  // can pick up the new member.
  void NotifyAppearanceChanged();

  // The appearance values that follow it resolve against: that of the tree this object is in,
  // light outside any.
  virtual Appearance ShownAppearance() const { return Appearance::Light; }

 protected:
  // Called before `value` is stored for `property`, after its kind was checked: a class that
  // cannot take it throws PropertyError, and nothing changes.
  virtual void CheckTakes(const BindableProperty& /*property*/, const Value& /*value*/) const {}
  // Called after CheckTakes, before `value` is stored for `property` in any layer: the value to
  // store. A class whose property is bounded by its others (a slider's value by its range)
  // brings it within bounds here, and calls Recoerce when the bounds move.
  virtual Value Coerce(const BindableProperty& /*property*/, Value value) const { return value; }
  // Coerces again the value of each layer `property` is set in. While no layer is set, a
  // default the bounds leave out is held, coerced, in the weakest layer, where any value set
  // later outranks it. Reports one change when the effective value moved.
  void Recoerce(const BindableProperty& property);
  // Called after the effective value of `property` changed; raises PropertyChanged.
  virtual void OnPropertyChanged(const BindableProperty& property);

 private:
  struct Slot {
    const BindableProperty* property;
    std::array<Value, kValueLayerCount> layers;
    std::uint8_t setMask = 0;
    // While no layer is set: the weakest layer holds the coerced default, set by nobody.
    bool holdsDefault = false;
    const Value& Effective() const;
  };
  Slot* Find(const BindableProperty& property);
  Slot& FindOrAdd(const BindableProperty& property);
  // Holds the coerced default in the weakest layer of a slot with no layer set, when the
  // default is out of bounds; no layer counts as set for it.
  void HoldCoercedDefault(Slot& slot);
  const Slot* Find(const BindableProperty& property) const;

  std::vector<Slot> slots_;
};

}  // namespace ui
