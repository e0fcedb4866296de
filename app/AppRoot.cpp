#include "app/AppRoot.h"

#include "app/RootShell.h"

namespace qh {

AppRoot::AppRoot() {
  InitializeContent();
  SetMainPage(std::make_shared<RootShell>());
}

void AppRoot::InitializeContent() {
  auto paletteHolder = std::make_shared<ui::ResourceDictionary>();
  auto styleHolder = std::make_shared<ui::ResourceDictionary>();
  auto resources = std::make_shared<ui::ResourceDictionary>();

  TakeOrCreateNameScope();

  // The application's resources are in place before anything is loaded into them: the style
  // sheet finds the palette's colours there while it is being built.
  SetResources(resources);

  const ui::CodeModule& module = *kType.module;
  const ui::Uri paletteUri{std::string(kPaletteUri), ui::UriKind::RelativeOrAbsolute};
  paletteHolder->SetAndLoadSource(paletteUri, kPaletteResourcePath, module, ui::At(9, 37));
  paletteHolder->SetSource(paletteUri);
  resources->MergedDictionaries().Add(paletteHolder);

  const ui::Uri stylesUri{std::string(kStylesUri), ui::UriKind::RelativeOrAbsolute};
  styleHolder->SetAndLoadSource(stylesUri, kStylesResourcePath, module, ui::At(10, 37));
  styleHolder->SetSource(stylesUri);
  resources->MergedDictionaries().Add(styleHolder);

  SetResources(resources);
}

}  // namespace qh
