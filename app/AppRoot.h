#pragma once

#include "app/AppModule.h"
#include "framework/hosting/Application.h"

namespace qh {

// The application object: loads the palette and then the style sheet into the application's
// resources and shows the navigation shell.
class AppRoot final : public ui::Application {
 public:
  static constexpr ui::TypeInfo kType{"AppRoot", &ui::Application::kType, &kQuillharborModule,
                                      &ui::CreateInstance<AppRoot>};
  const ui::TypeInfo& Type() const override { return kType; }

  AppRoot();

 private:
  void InitializeContent();
};

}  // namespace qh
