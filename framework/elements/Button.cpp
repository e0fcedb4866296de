/*
 * Turns platform input into Clicked: a press sets pressed_, and the release that follows clears it
 * and goes through SendClicked.
 */
#include "framework/elements/Button.h"

namespace ui {

const Property<Button, std::string> Button::Text{"Text"};
const Property<Button, Color> Button::TextColor{"TextColor"};
const Property<Button, std::string> Button::FontFamily{"FontFamily"};
const Property<Button, double> Button::FontSize{"FontSize", 14.0};
const Property<Button, double> Button::BorderWidth{"BorderWidth", 0.0};
const Property<Button, std::int32_t> Button::CornerRadius{"CornerRadius", 0};
const Property<Button, Thickness> Button::Padding{"Padding", Thickness()};

void Button::SendClicked() {
  if (!Get(IsEnabled)) return;
  Clicked.Raise(*this, EventArgs{});
}

void Button::SendPressed() {
  if (Get(IsEnabled)) pressed_ = true;
}

// IsEnabled is asked again in SendClicked, so a button disabled while held down does not click.
void Button::SendReleased() {
  const bool wasPressed = pressed_;
  // Cleared before Clicked is raised, so a handler finds IsPressed false.
  pressed_ = false;
  if (wasPressed) SendClicked();
}

}  // namespace ui
