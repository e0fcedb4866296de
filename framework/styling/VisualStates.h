#pragma once

#include <string>
#include <string_view>

#include "framework/core/ObjectList.h"
#include "framework/styling/Setter.h"

namespace ui {

// The state names the framework moves elements between.
namespace states {
inline constexpr std::string_view kCommonGroup = "CommonStates";
inline constexpr std::string_view kNormal = "Normal";
inline constexpr std::string_view kDisabled = "Disabled";
inline constexpr std::string_view kPointerOver = "PointerOver";
inline constexpr std::string_view kOn = "On";
inline constexpr std::string_view kOff = "Off";
inline constexpr std::string_view kChecked = "Checked";
}  // namespace states

// A named state whose setters take over while an element is in it.
class VisualState final : public Object {
  UI_OBJECT(VisualState, Object)

 public:
  explicit VisualState(ListMemory* memory = nullptr) : setters_(memory) {}
  const std::string& Name() const { return name_; }
  void SetName(std::string_view name) { name_.assign(name); }
  ObjectList<Setter>& Setters() { return setters_; }
  const ObjectList<Setter>& Setters() const { return setters_; }

 private:
  std::string name_;
  ObjectList<Setter> setters_;
};

// Mutually exclusive states: an element is in at most one state of a group.
class VisualStateGroup final : public Object {
  UI_OBJECT(VisualStateGroup, Object)

 public:
  explicit VisualStateGroup(ListMemory* memory = nullptr) : states_(memory) {}
  const std::string& Name() const { return name_; }
  void SetName(std::string_view name) { name_.assign(name); }
  ObjectList<VisualState>& States() { return states_; }
  const ObjectList<VisualState>& States() const { return states_; }
  const VisualState* FindState(std::string_view name) const;

 private:
  std::string name_;
  ObjectList<VisualState> states_;
};

class VisualStateGroupList final : public Object {
  UI_OBJECT(VisualStateGroupList, Object)

 public:
  explicit VisualStateGroupList(ListMemory* memory = nullptr) : groups_(memory) {}
  void Add(std::shared_ptr<VisualStateGroup> group) { groups_.Add(std::move(group)); }
  const ObjectList<VisualStateGroup>& Groups() const { return groups_; }

 private:
  ObjectList<VisualStateGroup> groups_;
};

}  // namespace ui
