#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Color.h"
#include "framework/elements/Element.h"
#include "framework/styling/Style.h"
#include "framework/styling/VisualStates.h"

namespace ui {

// An element that is drawn. It takes the implicit style of its type when it is attached, an
// explicit style when one is set, and moves between its visual states as its situation changes.
class VisualElement : public Element {
 public:
  static constexpr MemberInfo kMembers[] = {{"Style"}};
  static constexpr TypeInfo kType{"VisualElement", &Element::kType, &kFrameworkModule,
                                  nullptr,         kMembers,        1};
  const TypeInfo& Type() const override { return kType; }

  static const Property<VisualElement, Color> BackgroundColor;
  static const Property<VisualElement, double> MinimumHeight;
  static const Property<VisualElement, double> MinimumWidth;
  static const Property<VisualElement, double> Height;
  static const Property<VisualElement, double> Opacity;
  static const Property<VisualElement, bool> IsEnabled;
  // Any element may carry visual states (a search panel does); visual elements move between
  // them.
  static const Property<VisualElement, VisualStateGroupList, Element> VisualStates;

  // The explicit style; it outranks the implicit one where both set a property. Throws
  // PropertyError when this element is not of the style's target type.
  void SetStyle(std::shared_ptr<Style> style);
  // The same for a value found by a look-up; throws PropertyError unless it holds a style.
  void SetStyle(const Value& style);
  const std::shared_ptr<Style>& GetStyle() const { return style_; }
  const std::shared_ptr<Style>& GetImplicitStyle() const { return implicitStyle_; }

  bool IsPointerOver() const { return pointerOver_; }
  void SetPointerOver(bool over);
  // The name of the state the element is in, or empty when it has no states.
  const std::string& CurrentState() const { return currentState_; }

 protected:
  void OnAttached() override;
  void OnDetached() override;
  void OnPropertyChanged(const BindableProperty& property) override;
  // The state the element's situation calls for.
  virtual std::string_view DesiredState() const;
  // `state` (a toggle's On, Off or Checked) when the element is enabled and its style declares
  // that state; else the state any element would be in (Disabled, PointerOver or Normal), so
  // that a style without it still shows hovering.
  std::string_view DeclaredOrCommonState(std::string_view state) const;
  void UpdateVisualState();

 private:
  void ApplyStyle(const std::shared_ptr<Style>& style, ValueLayer layer);
  void RemoveStyle(const std::shared_ptr<Style>& style, ValueLayer layer);

  std::shared_ptr<Style> style_;
  std::shared_ptr<Style> implicitStyle_;
  std::vector<const BindableProperty*> stateProperties_;
  std::string currentState_;
  bool pointerOver_ = false;
  bool updatingState_ = false;
};

}  // namespace ui
