#pragma once

#include "framework/core/BindableObject.h"
#include "framework/core/ObjectList.h"
#include "framework/resources/ResourceDictionary.h"
#include "framework/styling/Setter.h"

namespace ui {

// An ordered list of setters for elements of one type. Added to a dictionary without a key,
// it dresses every element of that type (and of derived types when AppliesToDerivedTypes).
class Style final : public Object {
  UI_OBJECT(Style, Object)

 public:
  explicit Style(const TypeInfo& targetType, ListMemory* memory = nullptr)
      : targetType_(&targetType), setters_(memory) {}

  const TypeInfo& TargetType() const { return *targetType_; }
  ObjectList<Setter>& Setters() { return setters_; }
  const ObjectList<Setter>& Setters() const { return setters_; }
  bool AppliesToDerivedTypes() const { return appliesToDerivedTypes_; }
  void SetAppliesToDerivedTypes(bool value) { appliesToDerivedTypes_ = value; }

 private:
  const TypeInfo* targetType_;
  ObjectList<Setter> setters_;
  bool appliesToDerivedTypes_ = false;
};

// Sets each of `style`'s setters on `target` in `layer`; RemoveStyle takes them away again.
void ApplyStyle(BindableObject& target, const Style& style, ValueLayer layer);
void RemoveStyle(BindableObject& target, const Style& style, ValueLayer layer);

// Files `style` in `dictionary` under its target type. Throws ResourceError when the
// dictionary already holds an implicit style for that type.
void AddImplicitStyle(ResourceDictionary& dictionary, std::shared_ptr<Style> style);
// The implicit style of exactly `type`, wherever in `dictionary` it is, or null.
std::shared_ptr<Style> FindImplicitStyle(const ResourceDictionary& dictionary,
                                         const TypeInfo& type);

}  // namespace ui
