#pragma once

#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/elements/View.h"

namespace ui {

// A push button with a text caption. A click (press and release over the button, or keyboard
// activation) raises Clicked.
class Button : public View {
  UI_OBJECT(Button, View)

 public:
  static const Property<Button, std::string> Text;
  static const Property<Button, Color> TextColor;
  static const Property<Button, std::string> FontFamily;
  static const Property<Button, double> FontSize;
  static const Property<Button, double> BorderWidth;
  static const Property<Button, std::int32_t> CornerRadius;
  static const Property<Button, Thickness> Padding;

  Event<EventArgs> Clicked;

  // The caption, as the button shows it.
  const std::string& GetText() const { return Get(Text); }
  void SetText(std::string_view text) { SetValue(Text, text); }

  // Raised by the platform when the user activates the button; a disabled button ignores it.
  void SendClicked();
  bool IsPressed() const { return pressed_; }
  void SendPressed();
  void SendReleased();

 private:
  bool pressed_ = false;
};

}  // namespace ui
