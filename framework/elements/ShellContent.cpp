/*
 * Keeps the page made from the template as the sole child, so the child count tells whether one
 * must still be created.
 */
#include "framework/elements/ShellContent.h"

namespace ui {

const Property<ShellContent, std::string> ShellContent::Title{"Title"};
const Property<ShellContent, PageTemplate> ShellContent::Template{"Template"};

std::shared_ptr<Page> ShellContent::GetOrCreatePage() {
  if (ChildCount() == 0) {
    if (auto pageTemplate = Get(Template)) SetSoleChild(pageTemplate->CreatePage());
  }
  return RealizedPage();
}

}  // namespace ui
