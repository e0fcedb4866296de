/*
 * A bindable brush that keeps its colour in a property rather than a field, so the getter and
 * setter both go through the property store.
 */
#pragma once

#include "framework/core/BindableObject.h"
#include "framework/core/Color.h"

namespace ui {

// Paints an area with one colour.
class SolidColorBrush : public BindableObject {
  UI_OBJECT(SolidColorBrush, BindableObject)

 public:
  static const Property<SolidColorBrush, Color> ColorProperty;

  // Null when the property holds no object, or one that is not a Color.
  ColorPtr GetColor() const { return GetValue(ColorProperty).As<Color>(); }
  virtual void SetColor(Value color) { SetValue(ColorProperty, std::move(color)); }
};

}  // namespace ui
