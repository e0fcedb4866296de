/*
 * Files styles under their target type, finds them again, and writes or clears their setters'
 * values on a target. Removal clears the style's properties in the layer it is given, so it must
 * be passed the layer used to apply the style.
 */
#include "framework/styling/Style.h"

namespace ui {

void AddImplicitStyle(ResourceDictionary& dictionary, std::shared_ptr<Style> style) {
  // Read first, because the move below leaves `style` null.
  const TypeInfo& type = style->TargetType();
  dictionary.AddImplicit(type, Value(std::move(style)));
}

void ApplyStyle(BindableObject& target, const Style& style, ValueLayer layer) {
  for (const auto& setter : style.Setters()) {
    target.SetValue(*setter->Property(), setter->GetValue(), layer);
  }
}

void RemoveStyle(BindableObject& target, const Style& style, ValueLayer layer) {
  for (const auto& setter : style.Setters()) target.ClearValue(*setter->Property(), layer);
}

std::shared_ptr<Style> FindImplicitStyle(const ResourceDictionary& dictionary,
                                         const TypeInfo& type) {
  const Value* found = dictionary.FindImplicit(type);
  return found != nullptr ? found->As<Style>() : nullptr;
}

}  // namespace ui
