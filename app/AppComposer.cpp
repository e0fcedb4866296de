/*
 * Joins the application type AppRoot and the font callback in one builder, so each composition
 * returns a freshly built application.
 */
#include "app/AppComposer.h"

#include "app/AppRoot.h"
#include "resources/Fonts.h"

namespace qh {

const std::shared_ptr<const ui::FontConfigurator>& AppComposer::RegisterFontsCallback() {
  static std::shared_ptr<const ui::FontConfigurator> cached;
  // The static lives until exit, so the returned reference stays valid and later compositions get
  // the same object.
  if (!cached) cached = std::make_shared<const ui::FontConfigurator>(&AppComposer::RegisterFonts);
  return cached;
}

void AppComposer::RegisterFonts(ui::FontCollection& fonts) {
  fonts.AddFont(PrimaryFont.file, PrimaryFont.alias);
  fonts.AddFont(SecondaryFont.file, SecondaryFont.alias);
}

std::shared_ptr<ui::FrameworkApp> AppComposer::ComposeApplication() {
  ui::AppBuilder builder = ui::AppBuilder::Create(true);
  builder.UseApplication<AppRoot>().ConfigureFonts(RegisterFontsCallback());
  return builder.Build();
}

}  // namespace qh
