/*
 * Defines the picture button's properties, passes platform clicks on as the Clicked event, and
 * screens lengths.
 */
#include "framework/elements/ImageButton.h"

#include "framework/elements/Lengths.h"

namespace ui {

const Property<ImageButton, ImageSource> ImageButton::Source{"Source"};
const Property<ImageButton, ui::Color> ImageButton::BorderColor{"BorderColor"};
const Property<ImageButton, double> ImageButton::BorderWidth{"BorderWidth", 0.0};
const Property<ImageButton, std::int32_t> ImageButton::CornerRadius{"CornerRadius", 0};

void ImageButton::SendClicked() {
  if (!Get(IsEnabled)) return;
  Clicked.Raise(*this, EventArgs{});
}

void ImageButton::CheckTakes(const BindableProperty& property, const Value& value) const {
  // Properties are told apart by address, so only these two objects are checked; Source and
  // BorderColor pass through unexamined.
  if (&property == &BorderWidth || &property == &CornerRadius) {
    CheckLengthValue(Type().name, property, value);
  }
}

}  // namespace ui
