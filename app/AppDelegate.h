#pragma once

#include "app/AppModule.h"
#include "framework/hosting/ApplicationDelegate.h"

namespace qh {

// Receives the platform's application events; its creation hook composes the application.
class AppDelegate final : public ui::ApplicationDelegate {
 public:
  static constexpr ui::TypeInfo kType{"AppDelegate", &ui::ApplicationDelegate::kType,
                                      &kQuillharborModule, &ui::CreateInstance<AppDelegate>};
  const ui::TypeInfo& Type() const override { return kType; }

  AppDelegate() = default;
  std::shared_ptr<ui::FrameworkApp> CreateApplication() override;
};

}  // namespace qh
