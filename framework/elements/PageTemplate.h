#pragma once

#include <memory>

#include "framework/elements/Page.h"

namespace ui {

// Makes pages of one type on demand.
class PageTemplate final : public Object {
  UI_OBJECT(PageTemplate, Object)

 public:
  // Throws PropertyError unless `pageType` is a page type the framework can create.
  explicit PageTemplate(const TypeInfo& pageType);
  const TypeInfo& PageType() const { return *pageType_; }
  std::shared_ptr<Page> CreatePage() const;

 private:
  const TypeInfo* pageType_;
};

}  // namespace ui
