/*
 * Defines three properties for assistive technology.
 */
#include "framework/elements/Accessibility.h"

namespace ui {

const Property<Accessibility, std::string> Accessibility::Description{"Description"};
const Property<Accessibility, std::string> Accessibility::Hint{"Hint"};
// The default needs the ui:: prefix, since the member HeadingLevel hides the enum here.
const Property<Accessibility, HeadingLevel> Accessibility::HeadingLevel{"HeadingLevel",
                                                                        ui::HeadingLevel::None};

}  // namespace ui
