#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/core/BindableProperty.h"
#include "framework/core/Object.h"
#include "framework/core/ThemedValue.h"
#include "framework/core/Value.h"

namespace ui {

// Where a property value comes from, weakest first. The strongest layer that holds a value
// wins; with none, the property's default applies.
enum class ValueLayer : std::uint8_t { ImplicitStyle, ExplicitStyle, VisualState, Local };
inline constexpr std::size_t kValueLayerCount = 4;

// An object whose properties are identified by BindableProperty objects, stored per layer,
// and reported when their effective value changes.
class BindableObject : public Object {
  UI_OBJECT(BindableObject, Object)

 public:
  using PropertyObserver = std::function<void(BindableObject&, const BindableProperty&)>;

  // Sets the local value, which outranks every style and state.
  void SetValue(const BindableProperty& property, Value value) {
    SetValue(property, std::move(value), ValueLayer::Local);
  }
  void SetValue(const BindableProperty& property, Value value, ValueLayer layer);
  void ClearValue(const BindableProperty& property, ValueLayer layer = ValueLayer::Local);
  bool IsSet(const BindableProperty& property, ValueLayer layer) const;

  // The effective value as stored: the strongest layer's value or the default. A value that
  // follows the appearance is returned as that object.
  const Value& GetStoredValue(const BindableProperty& property) const;
  // The effective value as it applies now: a value that follows the appearance is replaced by
  // its member for the current appearance.
  const Value& GetValue(const BindableProperty& property) const {
    return ResolveThemed(GetStoredValue(property));
  }
  template <class T>
  const T& Get(const BindableProperty& property) const {
    return GetValue(property).Get<T>();
  }

  // Properties whose value follows the appearance report a change, so that what shows them
  // can pick up the new member.
  void NotifyAppearanceChanged();

  // One observer, the platform's view of this object; called after every effective change.
  void SetPropertyObserver(PropertyObserver observer) { observer_ = std::move(observer); }

 protected:
  // Called after the effective value of `property` changed.
  virtual void OnPropertyChanged(const BindableProperty& property);

 private:
  struct Slot {
    const BindableProperty* property;
    std::array<Value, kValueLayerCount> layers;
    std::uint8_t setMask = 0;
    const Value& Effective() const;
  };
  Slot* Find(const BindableProperty& property);
  const Slot* Find(const BindableProperty& property) const;

  std::vector<Slot> slots_;
  PropertyObserver observer_;
};

}  // namespace ui
