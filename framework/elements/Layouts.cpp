/*
 * Defines the properties of the stack, border and frame containers, and how the scroll view and
 * the stack take in children.
 */
#include "framework/elements/Layouts.h"

namespace ui {

const BindableProperty VerticalStack::Padding{"Padding", kType, PropertyKind::Thickness,
                                              Thickness()};
const BindableProperty VerticalStack::Spacing{"Spacing", kType, PropertyKind::Double, 0.0};

const BindableProperty Border::Stroke{"Stroke", kType, PropertyKind::Color};
// An object property also needs the type of object it holds, here Shape, so it is built through
// ObjectOf.
const BindableProperty Border::StrokeShape =
    BindableProperty::ObjectOf("StrokeShape", kType, Shape::kType);
const BindableProperty Border::StrokeThickness{"StrokeThickness", kType, PropertyKind::Double, 1.0};

const BindableProperty Frame::HasShadow{"HasShadow", kType, PropertyKind::Bool, true};
const BindableProperty Frame::BorderColor{"BorderColor", kType, PropertyKind::Color};
const BindableProperty Frame::CornerRadius{"CornerRadius", kType, PropertyKind::Single, -1.0f};

void ScrollView::SetContent(std::shared_ptr<View> content) {
  ReplaceChild(content_, std::move(content));
}

void VerticalStack::Add(std::shared_ptr<View> child) {
  // Adoption comes before the move, which leaves `child` null; if it throws, children_ is
  // unchanged.
  Adopt(*child);
  children_.push_back(std::move(child));
}

}  // namespace ui
