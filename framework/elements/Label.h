/*
 * Declares a read-only text view and the alignment it offers.
 */
#pragma once

#include "framework/core/Color.h"
#include "framework/elements/View.h"

namespace ui {

enum class TextAlignment : std::int32_t { Start = 0, Center = 1, End = 2 };
UI_ENUM(TextAlignment);

// Read-only text.
class Label : public View {
  UI_OBJECT(Label, View)

 public:
  static const Property<Label, std::string> Text;
  static const Property<Label, Color> TextColor;
  static const Property<Label, std::string> FontFamily;
  static const Property<Label, double> FontSize;
  // The enum is written with ui:: because the member of the same name hides it inside the class.
  static const Property<Label, ui::TextAlignment> TextAlignment;
};

}  // namespace ui
