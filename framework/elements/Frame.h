#pragma once

#include <optional>

#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/elements/Shadow.h"
#include "framework/elements/View.h"

namespace ui {

// An outlined container with an optional shadow: its one content, Padding (20 by default)
// inside a 1-unit outline in BorderColor with corners rounded by CornerRadius (a negative
// radius, the default, is none given: square corners). When HasShadow is true a shadow is
// drawn under it, as its Shadow element describes: every frame has its own, which the theme's
// implicit Shadow style dresses and an app may change through GetShadow(). PropertyChanged
// also reports the changes of that shadow's properties (Shadow::Radius, ...), so that what
// shows the frame follows its shadow; read them from GetShadow().
// A frame's shadow as the hosts draw it.
struct DrawnShadow {
  ColorPtr color;  // at the shadow's opacity, standing out from what the frame stands on
  double radius;
  Point offset;
};

class Frame : public View {
  UI_OBJECT(Frame, View)

 public:
  static const Property<Frame, bool> HasShadow;
  static const Property<Frame, ui::Color> BorderColor;
  static const Property<Frame, float> CornerRadius;
  static const Property<Frame, Thickness> Padding;

  Frame();
  ~Frame() override;

  // The content: the frame's one child other than its shadow.
  std::shared_ptr<View> GetContent() const;
  // Replaces the content; the old one is released. Throws PropertyError, changing nothing,
  // when `content` has another parent.
  void SetContent(std::shared_ptr<View> content);
  ui::Shadow& GetShadow() const { return *shadow_; }
  // The shadow to draw, none when HasShadow is false. Its colour is taken against what the frame
  // stands on (Shadow::ColorOver): the theme's white shadow would not show on a white page.
  std::optional<DrawnShadow> ShadowToDraw() const;

 protected:
  void CheckTakes(const BindableProperty& property, const Value& value) const override;

 private:
  std::shared_ptr<ui::Shadow> shadow_;
  Subscription shadowChanged_;
};

}  // namespace ui
