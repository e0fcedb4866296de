#pragma once

#include "framework/hosting/ApplicationDelegate.h"
#include "resources/QuillharborModule.h"

namespace qh {

// Receives the platform's application events; its creation hook composes the application.
class AppDelegate final : public ui::ApplicationDelegate {
  UI_CREATABLE(AppDelegate, ui::ApplicationDelegate, kQuillharborModule)

 public:
  AppDelegate() = default;
  std::shared_ptr<ui::FrameworkApp> CreateApplication() override;
};

}  // namespace qh
