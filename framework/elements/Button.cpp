#include "framework/elements/Button.h"

namespace ui {

const BindableProperty Button::Text{"Text", kType, PropertyKind::Text, std::string()};
const BindableProperty Button::TextColor{"TextColor", kType, PropertyKind::Color};
const BindableProperty Button::FontFamily{"FontFamily", kType, PropertyKind::Text, std::string()};
const BindableProperty Button::FontSize{"FontSize", kType, PropertyKind::Double, 14.0};
const BindableProperty Button::BorderWidth{"BorderWidth", kType, PropertyKind::Double, 0.0};
const BindableProperty Button::CornerRadius{"CornerRadius", kType, PropertyKind::Int32,
                                            std::int32_t{0}};
const BindableProperty Button::Padding{"Padding", kType, PropertyKind::Thickness, Thickness()};

const BindableProperty ImageButton::BorderColor{"BorderColor", kType, PropertyKind::Color};
const BindableProperty ImageButton::BorderWidth{"BorderWidth", kType, PropertyKind::Double, 0.0};
const BindableProperty ImageButton::CornerRadius{"CornerRadius", kType, PropertyKind::Int32,
                                                 std::int32_t{0}};

void Button::SendClicked() {
  if (!Get<bool>(IsEnabled)) return;
  Clicked.Raise(*this, EventArgs{});
}

void Button::SendPressed() {
  if (Get<bool>(IsEnabled)) pressed_ = true;
}

void Button::SendReleased() {
  const bool wasPressed = pressed_;
  pressed_ = false;
  if (wasPressed) SendClicked();
}

}  // namespace ui
