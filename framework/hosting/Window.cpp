/*
 * Shows or finds a window's current page, going through the root when it is a shell.
 */
#include "framework/hosting/Window.h"

#include "framework/elements/Shell.h"

namespace ui {

void Window::Activate() {
  if (auto* shell = dynamic_cast<Shell*>(RootPage().get())) shell->ShowCurrentPage();
}

Page* Window::VisiblePage() const {
  Page* root = RootPage().get();
  if (auto* shell = dynamic_cast<Shell*>(root)) {
    auto content = shell->CurrentContent();
    return content ? content->RealizedPage().get() : nullptr;
  }
  // A null root fails the cast too and is returned as null.
  return root;
}

}  // namespace ui
