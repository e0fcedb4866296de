#pragma once

#include <string_view>

#include "framework/resources/ResourceDictionary.h"
#include "resources/QuillharborModule.h"

namespace qh {

// Keys of the two styles the welcome page asks for by name.
inline constexpr std::string_view HeadingStyle = "PageHeading";
inline constexpr std::string_view SubheadingStyle = "PageSubheading";

// The application's style sheet: an implicit style for each of 29 control types and the two
// keyed heading styles, coloured from the palette in light/dark pairs. Its colours are looked
// up in the application's resources, so the palette must be merged there first.
class StyleResources final : public ui::ResourceDictionary {
  UI_CREATABLE(StyleResources, ui::ResourceDictionary, kQuillharborModule)

 public:
  StyleResources();

 private:
  void InitializeContent();
};

}  // namespace qh
