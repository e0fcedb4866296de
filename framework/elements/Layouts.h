#pragma once

#include <vector>

#include "framework/elements/VisualElement.h"

namespace ui {

// Scrolls one content view.
class ScrollView : public View {
  UI_OBJECT(ScrollView, View)

 public:
  const std::shared_ptr<View>& GetContent() const { return content_; }
  void SetContent(std::shared_ptr<View> content);

  std::size_t ChildCount() const override { return content_ ? 1 : 0; }
  Element* ChildAt(std::size_t) const override { return content_.get(); }

 private:
  std::shared_ptr<View> content_;
};

// Arranges its children top to bottom, in the order they were added.
class VerticalStack : public View {
  UI_OBJECT(VerticalStack, View)

 public:
  static const BindableProperty Padding;
  static const BindableProperty Spacing;

  void Add(std::shared_ptr<View> child);
  const std::vector<std::shared_ptr<View>>& Children() const { return children_; }

  std::size_t ChildCount() const override { return children_.size(); }
  Element* ChildAt(std::size_t i) const override { return children_[i].get(); }

 private:
  std::vector<std::shared_ptr<View>> children_;
};

// The outline of a bordered container.
class Shape : public Object {
  UI_OBJECT(Shape, Object)
};
class RectangleShape final : public Shape {
  UI_OBJECT(RectangleShape, Shape)
};

// Draws a stroke around its content.
class Border : public View {
  UI_OBJECT(Border, View)

 public:
  static const BindableProperty Stroke;
  static const BindableProperty StrokeShape;
  static const BindableProperty StrokeThickness;
};

// An outlined container with an optional shadow.
class Frame : public View {
  UI_OBJECT(Frame, View)

 public:
  static const BindableProperty HasShadow;
  static const BindableProperty BorderColor;
  static const BindableProperty CornerRadius;
};

// A plain filled rectangle.
class ColorBox : public View {
  UI_OBJECT(ColorBox, View)
};

}  // namespace ui
