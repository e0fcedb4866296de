#pragma once

#include "framework/hosting/Application.h"
#include "resources/QuillharborModule.h"

namespace qh {

// The application object: loads the palette and then the style sheet into the application's
// resources and shows the navigation shell.
class AppRoot final : public ui::Application {
  UI_CREATABLE(AppRoot, ui::Application, kQuillharborModule)

 public:
  AppRoot();

 private:
  void InitializeContent();
};

}  // namespace qh
