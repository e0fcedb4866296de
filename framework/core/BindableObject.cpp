/*
 * Stores property values in slots, found by the property's address and kept once made, with one
 * value per layer and a mask whose bit i says that layer i is set. A new value is checked, coerced
 * and only then stored, so a refusal leaves the object as it was. Setting, clearing and coercing
 * again each compare the effective value before and after, and report through OnPropertyChanged
 * only when it differs.
 */
#include "framework/core/BindableObject.h"

#include <bit>

namespace ui {
namespace {
constexpr std::size_t kSlotsAtFirst = 8;
}  // namespace

const Value& BindableObject::Slot::Effective() const {
  if (setMask == 0) return holdsDefault ? layers[0] : property->DefaultValue();
  // The highest set bit is the strongest layer: mask 0b0101 has bit width 3, so layer 2
  // (VisualState) wins over layer 0.
  return layers[std::bit_width(setMask) - 1u];
}

BindableObject::Slot* BindableObject::Find(const BindableProperty& property) {
  for (Slot& slot : slots_) {
    if (slot.property == &property) return &slot;
  }
  return nullptr;
}

const BindableObject::Slot* BindableObject::Find(const BindableProperty& property) const {
  return const_cast<BindableObject*>(this)->Find(property);
}

// The reference holds only until another slot is added, which may move them all.
BindableObject::Slot& BindableObject::FindOrAdd(const BindableProperty& property) {
  if (Slot* slot = Find(property)) return *slot;
  // Room for what a styled element sets, in one allocation rather than four as it grows.
  if (slots_.capacity() == 0) slots_.reserve(kSlotsAtFirst);
  Slot& slot = slots_.emplace_back();  // made in place: no layer is moved
  slot.property = &property;
  return slot;
}

void BindableObject::SetValue(const BindableProperty& property, Value value, ValueLayer layer) {
  if (value.IsEmpty()) {
    ClearValue(property, layer);
    return;
  }
  property.CheckValue(value);
  CheckTakes(property, value);
  value = Coerce(property, std::move(value));
  Slot& slot = FindOrAdd(property);
  const auto index = static_cast<std::size_t>(layer);
  // For layer 1 the limit is 4: mask 0b0011 passes, 0b0100 does not.
  const bool wins = slot.setMask < (2u << index);  // no stronger layer is set
  // Compared before the held default is dropped below, since Effective() may still be reading it.
  const bool changed = wins && !(slot.Effective() == value);
  if (slot.holdsDefault) {
    slot.holdsDefault = false;
    slot.layers[0] = Value{};
  }
  slot.layers[index] = std::move(value);
  slot.setMask |= static_cast<std::uint8_t>(1u << index);
  // Comes last: handlers see the stored value, and may add slots that leave `slot` dangling.
  if (changed) OnPropertyChanged(property);
}

void BindableObject::ClearValue(const BindableProperty& property, ValueLayer layer) {
  Slot* slot = Find(property);
  const auto index = static_cast<std::size_t>(layer);
  if (slot == nullptr || (slot->setMask & (1u << index)) == 0) return;
  // A copy, because the layer it may refer to is emptied next.
  const Value before = slot->Effective();
  slot->layers[index] = Value{};
  slot->setMask &= static_cast<std::uint8_t>(~(1u << index));
  if (slot->setMask == 0) HoldCoercedDefault(*slot);
  if (!(slot->Effective() == before)) OnPropertyChanged(property);
}

void BindableObject::HoldCoercedDefault(Slot& slot) {
  const Value& fallback = slot.property->DefaultValue();
  Value coerced = Coerce(*slot.property, fallback);
  slot.holdsDefault = !(coerced == fallback);
  slot.layers[0] = slot.holdsDefault ? std::move(coerced) : Value{};
}

void BindableObject::Recoerce(const BindableProperty& property) {
  Slot* found = Find(property);
  if (found == nullptr) {
    const Value& fallback = property.DefaultValue();
    if (Coerce(property, fallback) == fallback) return;  // in bounds: no slot needed
    found = &FindOrAdd(property);
  }
  Slot& slot = *found;
  const Value before = slot.Effective();
  // Hidden layers are coerced too, so that clearing a stronger one reveals a value within bounds.
  // The result replaces the stored value: an 8 clamped to 5 stays 5 when the bounds widen again.
  for (std::size_t i = 0; i < kValueLayerCount; ++i) {
    if ((slot.setMask & (1u << i)) != 0) slot.layers[i] = Coerce(property, slot.layers[i]);
  }
  if (slot.setMask == 0) HoldCoercedDefault(slot);
  if (!(slot.Effective() == before)) OnPropertyChanged(property);
}

bool BindableObject::IsSet(const BindableProperty& property, ValueLayer layer) const {
  const Slot* slot = Find(property);
  return slot != nullptr && (slot->setMask & (1u << static_cast<unsigned>(layer))) != 0;
}

const Value& BindableObject::GetStoredValue(const BindableProperty& property) const {
  const Slot* slot = Find(property);
  return slot != nullptr ? slot->Effective() : property.DefaultValue();
}

void BindableObject::NotifyAppearanceChanged() {
  // By index, with the size read anew each time, because a handler may add slots and reallocate
  // the vector.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Slot& slot = slots_[i];
    if (ui::AsThemed(slot.Effective()) != nullptr) {
      OnPropertyChanged(*slot.property);
    }
  }
}

void BindableObject::OnPropertyChanged(const BindableProperty& property) {
  PropertyChanged.Raise(*this, PropertyChangedArgs{property});
}

}  // namespace ui
