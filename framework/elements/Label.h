#pragma once

#include "framework/elements/VisualElement.h"

namespace ui {

enum class TextAlignment : std::int32_t { Start = 0, Center = 1, End = 2 };
UI_ENUM(TextAlignment);

// Read-only text.
class Label : public View {
  UI_OBJECT(Label, View)

 public:
  static const BindableProperty Text;
  static const BindableProperty TextColor;
  static const BindableProperty FontFamily;
  static const BindableProperty FontSize;
  static const BindableProperty TextAlignment;
};

// A run of formatted text inside a label.
class TextSpan : public Element {
  UI_OBJECT(TextSpan, Element)

 public:
  static const BindableProperty Text;
  static const BindableProperty TextColor;
};

}  // namespace ui
