#pragma once

#include "framework/core/BindableProperty.h"

namespace ui {

enum class HeadingLevel : std::int32_t {
  None = 0,
  Level1,
  Level2,
  Level3,
  Level4,
  Level5,
  Level6,
  Level7,
  Level8,
  Level9
};
UI_ENUM(HeadingLevel);

// What assistive technology is told about an element, attached to any element.
struct Accessibility {
  static constexpr TypeInfo kType{"Accessibility"};
  static const Property<Accessibility, std::string> Description;
  static const Property<Accessibility, std::string> Hint;
  static const Property<Accessibility, ui::HeadingLevel> HeadingLevel;
};

}  // namespace ui
