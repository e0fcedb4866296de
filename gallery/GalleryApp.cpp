/*
 * Builds the application object in its constructor: the theme's dictionaries go into the
 * application's resources first, then a shell holding a single item is put around the gallery page
 * and made the main page. The page is handed over as a type inside a template, not as an instance
 * made here.
 */
#include "gallery/GalleryApp.h"

#include "framework/elements/PageTemplate.h"
#include "framework/elements/Shell.h"
#include "framework/elements/ShellContent.h"
#include "framework/elements/ShellItem.h"
#include "gallery/GalleryPage.h"
#include "resources/PaletteResources.h"
#include "resources/StyleResources.h"

namespace gallery {

GalleryApp::GalleryApp() {
  // The resources are in place before the style sheet is made: it finds the palette's
  // colours there.
  auto resources = std::make_shared<ui::ResourceDictionary>();
  // Attached while still empty, so that what is merged below can be looked up through the
  // application at once.
  SetResources(resources);
  resources->MergedDictionaries().Add(std::make_shared<qh::PaletteResources>());
  resources->MergedDictionaries().Add(std::make_shared<qh::StyleResources>());

  auto shell = std::make_shared<ui::Shell>();
  shell->SetValue(ui::Shell::MenuMode, ui::MenuMode::Disabled);
  shell->SetValue(ui::Shell::Title, kTitle);
  auto content = std::make_shared<ui::ShellContent>();
  content->SetValue(ui::ShellContent::Title, kPageTitle);
  content->SetValue(ui::ShellContent::Template,
                    std::make_shared<ui::PageTemplate>(GalleryPage::kType));
  content->SetRoute(kPageRoute);
  shell->Get(ui::Shell::Items)->Add(ui::ShellItem::FromContent(std::move(content)));
  SetMainPage(std::move(shell));
}

}  // namespace gallery
