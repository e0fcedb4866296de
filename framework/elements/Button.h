#pragma once

#include "framework/elements/Event.h"
#include "framework/elements/VisualElement.h"

namespace ui {

// A push button with a text caption. A click (press and release over the button, or keyboard
// activation) raises Clicked.
class Button : public View {
  UI_OBJECT(Button, View)

 public:
  static const BindableProperty Text;
  static const BindableProperty TextColor;
  static const BindableProperty FontFamily;
  static const BindableProperty FontSize;
  static const BindableProperty BorderWidth;
  static const BindableProperty CornerRadius;
  static const BindableProperty Padding;

  Event<EventArgs> Clicked;

  // The caption, as the button shows it.
  const std::string& GetText() const { return Get<std::string>(Text); }
  void SetText(std::string_view text) { SetValue(Text, text); }

  // Raised by the platform when the user activates the button; a disabled button ignores it.
  void SendClicked();
  bool IsPressed() const { return pressed_; }
  void SendPressed();
  void SendReleased();

 private:
  bool pressed_ = false;
};

// A button that shows a picture.
class ImageButton : public View {
  UI_OBJECT(ImageButton, View)

 public:
  static const BindableProperty BorderColor;
  static const BindableProperty BorderWidth;
  static const BindableProperty CornerRadius;
};

}  // namespace ui
