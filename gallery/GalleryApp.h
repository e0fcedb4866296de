#pragma once

#include "framework/hosting/Application.h"
#include "gallery/GalleryModule.h"

namespace gallery {

// The application object: the theme (the palette, then the style sheet) in its resources, and
// a navigation shell around the gallery's one page.
class GalleryApp final : public ui::Application {
  UI_CREATABLE(GalleryApp, ui::Application, kGalleryModule)

 public:
  static constexpr std::string_view kTitle = "Gallery";
  static constexpr std::string_view kPageTitle = "Every control";
  static constexpr std::string_view kPageRoute = "controls";

  GalleryApp();
};

}  // namespace gallery
