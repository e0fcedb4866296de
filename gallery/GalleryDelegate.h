#pragma once

#include "framework/hosting/ApplicationDelegate.h"
#include "gallery/GalleryModule.h"

namespace gallery {

// The gallery's delegate: composes the application with the theme's fonts.
class GalleryDelegate final : public ui::ApplicationDelegate {
  UI_CREATABLE(GalleryDelegate, ui::ApplicationDelegate, kGalleryModule)

 public:
  GalleryDelegate() = default;
  std::shared_ptr<ui::FrameworkApp> CreateApplication() override;
};

}  // namespace gallery
