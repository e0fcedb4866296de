/*
 * Declares a view that adds text and placeholder colours and a font to View, each as a property
 * that can be bound.
 */
#pragma once

#include "framework/core/Color.h"
#include "framework/elements/View.h"

namespace ui {

// Multi-line text input.
class TextEditor : public View {
  UI_OBJECT(TextEditor, View)

 public:
  static const Property<TextEditor, ui::Color> TextColor;
  static const Property<TextEditor, std::string> FontFamily;
  static const Property<TextEditor, double> FontSize;
  static const Property<TextEditor, ui::Color> PlaceholderColor;
};

}  // namespace ui
