#pragma once

#include "framework/elements/VisualElement.h"

namespace ui {

// Multi-line text input.
class TextEditor : public View {
  UI_OBJECT(TextEditor, View)

 public:
  static const BindableProperty TextColor;
  static const BindableProperty FontFamily;
  static const BindableProperty FontSize;
  static const BindableProperty PlaceholderColor;
};

// Single-line text input.
class TextField : public View {
  UI_OBJECT(TextField, View)

 public:
  static const BindableProperty TextColor;
  static const BindableProperty FontFamily;
  static const BindableProperty FontSize;
  static const BindableProperty PlaceholderColor;
};

// Search text input with a cancel button.
class SearchBar : public View {
  UI_OBJECT(SearchBar, View)

 public:
  static const BindableProperty TextColor;
  static const BindableProperty PlaceholderColor;
  static const BindableProperty CancelButtonColor;
  static const BindableProperty FontFamily;
  static const BindableProperty FontSize;
};

// A search box attached to a shell page. Not a visual element, hence its own background.
class SearchPanel : public Element {
  UI_OBJECT(SearchPanel, Element)

 public:
  static const BindableProperty TextColor;
  static const BindableProperty PlaceholderColor;
  static const BindableProperty BackgroundColor;
  static const BindableProperty FontFamily;
  static const BindableProperty FontSize;
};

// Date chooser.
class DatePicker : public View {
  UI_OBJECT(DatePicker, View)

 public:
  static const BindableProperty TextColor;
  static const BindableProperty FontFamily;
  static const BindableProperty FontSize;
};

// Time chooser.
class TimePicker : public View {
  UI_OBJECT(TimePicker, View)

 public:
  static const BindableProperty TextColor;
  static const BindableProperty FontFamily;
  static const BindableProperty FontSize;
};

// Choose one item from a list.
class Picker : public View {
  UI_OBJECT(Picker, View)

 public:
  static const BindableProperty TextColor;
  static const BindableProperty TitleColor;
  static const BindableProperty FontFamily;
  static const BindableProperty FontSize;
};

}  // namespace ui
