#pragma once

#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/elements/Image.h"
#include "framework/elements/View.h"

namespace ui {

// A button that shows a picture (Source) inside an optional border (BorderWidth in
// BorderColor, corners rounded by CornerRadius). A click (press and release over the button,
// or keyboard activation) raises Clicked, once; a disabled button ignores it. It has no text:
// assistive technology names it by Accessibility::Description. A border width or corner
// radius that is negative or not a finite number is refused with PropertyError.
class ImageButton : public View {
  UI_OBJECT(ImageButton, View)

 public:
  static const Property<ImageButton, ImageSource> Source;
  static const Property<ImageButton, ui::Color> BorderColor;
  static const Property<ImageButton, double> BorderWidth;
  static const Property<ImageButton, std::int32_t> CornerRadius;

  Event<EventArgs> Clicked;

  // Raised by the platform when the user activates the button.
  void SendClicked();

 protected:
  void CheckTakes(const BindableProperty& property, const Value& value) const override;
};

}  // namespace ui
