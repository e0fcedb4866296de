/*
 * Builds the shell's content during construction: a single entry gets its title, page template and
 * route, then is wrapped in a shell item and added to the shell's items.
 */
#include "app/RootShell.h"

#include "pages/WelcomePage.h"

namespace qh {

RootShell::RootShell() {
  InitializeContent();
}

void RootShell::InitializeContent() {
  auto pageTemplate = std::make_shared<ui::PageTemplate>(WelcomePage::kType);
  auto content = std::make_shared<ui::ShellContent>();

  TakeOrCreateNameScope();

  SetValue(MenuMode, ui::MenuMode::Disabled);
  SetValue(Title, kTitle);
  content->SetValue(ui::ShellContent::Title, kContentTitle);
  content->SetValue(ui::ShellContent::Template, pageTemplate);
  content->SetRoute(kContentRoute);

  auto items = Get(Items);
  // The move leaves `content` null, so everything set through it comes before this line.
  items->Add(ui::ShellItem::FromContent(std::move(content)));
}

}  // namespace qh
