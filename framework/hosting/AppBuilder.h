#pragma once

#include <memory>

#include "framework/hosting/Application.h"
#include "framework/hosting/FontCollection.h"

namespace ui {

// What a build produces: the registration of the application type and the configured fonts.
// The platform creates the application object from it when it launches.
class FrameworkApp final : public Object {
  UI_OBJECT(FrameworkApp, Object)

 public:
  FrameworkApp(const TypeInfo& applicationType, FontCollection fonts, bool useDefaultHandlers)
      : applicationType_(&applicationType),
        fonts_(std::move(fonts)),
        useDefaultHandlers_(useDefaultHandlers) {}

  const TypeInfo& ApplicationType() const { return *applicationType_; }
  const FontCollection& Fonts() const { return fonts_; }
  bool UsesDefaultHandlers() const { return useDefaultHandlers_; }

  // Creates the application object from the registered type.
  std::shared_ptr<Application> CreateApplication() const;

 private:
  const TypeInfo* applicationType_;
  FontCollection fonts_;
  bool useDefaultHandlers_;
};

// Configures and builds a FrameworkApp.
class AppBuilder {
 public:
  // `useDefaultHandlers`: let the platform map the framework's elements with its own handlers.
  static AppBuilder Create(bool useDefaultHandlers);

  template <class T>
  AppBuilder& UseApplication() {
    static_assert(std::is_base_of_v<Application, T>, "the application type derives Application");
    applicationType_ = &T::kType;
    return *this;
  }
  // The callback fills the font collection during Build.
  AppBuilder& ConfigureFonts(std::shared_ptr<const FontConfigurator> configure);

  // Throws std::logic_error when no application type was registered.
  std::shared_ptr<FrameworkApp> Build();

 private:
  explicit AppBuilder(bool useDefaultHandlers) : useDefaultHandlers_(useDefaultHandlers) {}

  bool useDefaultHandlers_;
  const TypeInfo* applicationType_ = nullptr;
  std::vector<std::shared_ptr<const FontConfigurator>> fontConfigurators_;
};

}  // namespace ui
