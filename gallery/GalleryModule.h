#pragma once

#include "framework/core/Object.h"

namespace gallery {

// The gallery's code module: its types. It bundles no dictionary of its own; the theme's are
// made directly.
extern const ui::CodeModule kGalleryModule;

}  // namespace gallery
