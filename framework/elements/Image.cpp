/*
 * Defines the picture's properties; Source starts with no explicit default, and Fit with
 * FitMode::Contain.
 */
#include "framework/elements/Image.h"

namespace ui {

const Property<Image, ImageSource> Image::Source{"Source"};
const Property<Image, FitMode> Image::Fit{"Fit", FitMode::Contain};

}  // namespace ui
