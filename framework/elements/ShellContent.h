#pragma once

#include <memory>
#include <string>

#include "framework/elements/PageTemplate.h"

namespace ui {

// One destination of a shell: a title and the template of its page. The page is created the
// first time the shell shows the content, not before.
class ShellContent : public Element {
  UI_OBJECT(ShellContent, Element)

 public:
  static const Property<ShellContent, std::string> Title;
  static const Property<ShellContent, PageTemplate> Template;

  const std::string& Route() const { return route_; }
  void SetRoute(std::string_view route) { route_.assign(route); }

  // The page, created from the template on first use; null without a template.
  std::shared_ptr<Page> GetOrCreatePage();
  std::shared_ptr<Page> RealizedPage() const { return ChildAs<Page>(0); }

 private:
  std::string route_;
};

}  // namespace ui
