#pragma once

#include <memory>

#include "framework/hosting/Application.h"

namespace ui {

// The window an application is shown in: its main page fills it.
class Window {
 public:
  explicit Window(std::shared_ptr<Application> application)
      : application_(std::move(application)) {}

  Application& GetApplication() const { return *application_; }
  std::shared_ptr<Page> RootPage() const { return application_->MainPage(); }
  // Shows the root page; a shell shows its current content, creating that page now.
  void Activate();
  // The page the user sees: the shell's current page, or the root page itself.
  Page* VisiblePage() const;

 private:
  std::shared_ptr<Application> application_;
};

}  // namespace ui
