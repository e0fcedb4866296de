#pragma once

#include "framework/elements/VisualElement.h"

namespace ui {

// Scrolling list of rows.
class ListView : public View {
  UI_OBJECT(ListView, View)

 public:
  static const BindableProperty SeparatorColor;
  static const BindableProperty RefreshColor;
};

// Pull-to-refresh wrapper.
class RefreshContainer : public View {
  UI_OBJECT(RefreshContainer, View)

 public:
  static const BindableProperty RefreshColor;
};

// Action revealed by swiping a list row. Not a visual element, hence its own background.
class SwipeAction : public Element {
  UI_OBJECT(SwipeAction, Element)

 public:
  static const BindableProperty BackgroundColor;
};

// Shadow description attached to an element.
class Shadow : public Element {
  UI_OBJECT(Shadow, Element)

 public:
  static const BindableProperty Radius;
  static const BindableProperty Opacity;
  static const BindableProperty Color;
  static const BindableProperty Offset;
};

}  // namespace ui
