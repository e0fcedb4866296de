/*
 * Checks a page type once, on construction, then calls its create function for each page asked
 * for.
 */
#include "framework/elements/PageTemplate.h"

#include "framework/core/Errors.h"

namespace ui {

PageTemplate::PageTemplate(const TypeInfo& pageType) : pageType_(&pageType) {
  if (!pageType.IsA(Page::kType) || pageType.create == nullptr) {
    throw PropertyError(std::string(pageType.name) + " is not a page type that can be created");
  }
}

std::shared_ptr<Page> PageTemplate::CreatePage() const {
  // The unchecked cast relies on the constructor having established that the type is a Page.
  return std::static_pointer_cast<Page>(pageType_->create());
}

}  // namespace ui
