/*
 * Composes the gallery: CreateApplication hands the builder the application type and a callback
 * that adds the theme's two fonts under their aliases.
 */
#include "gallery/GalleryDelegate.h"

#include "framework/hosting/AppBuilder.h"
#include "gallery/GalleryApp.h"
#include "resources/Fonts.h"

namespace gallery {
namespace {

void RegisterFonts(ui::FontCollection& fonts) {
  fonts.AddFont(qh::PrimaryFont.file, qh::PrimaryFont.alias);
  fonts.AddFont(qh::SecondaryFont.file, qh::SecondaryFont.alias);
}

}  // namespace

std::shared_ptr<ui::FrameworkApp> GalleryDelegate::CreateApplication() {
  // Made on the first call and shared by later ones; it holds only a function pointer.
  static const auto fonts = std::make_shared<const ui::FontConfigurator>(&RegisterFonts);
  ui::AppBuilder builder = ui::AppBuilder::Create(true);
  builder.UseApplication<GalleryApp>().ConfigureFonts(fonts);
  return builder.Build();
}

}  // namespace gallery
