/*
 * Defines the module object that the gallery's types name as theirs.
 */
#include "gallery/GalleryModule.h"

namespace gallery {

const ui::CodeModule kGalleryModule{"QuillharborGallery", nullptr, 0};

}  // namespace gallery
