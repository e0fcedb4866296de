/*
 * Collects the application type and font callbacks, then turns them into a FrameworkApp. The
 * callbacks wait for Build, and the application object is made later still, by CreateApplication.
 */
#include "framework/hosting/AppBuilder.h"

#include <stdexcept>
#include <string>

namespace ui {

std::shared_ptr<Application> FrameworkApp::CreateApplication() const {
  // The cast is unchecked: it relies on UseApplication admitting only types derived from
  // Application.
  return std::static_pointer_cast<Application>(applicationType_->create());
}

AppBuilder AppBuilder::Create(bool useDefaultHandlers) {
  return AppBuilder(useDefaultHandlers);
}

AppBuilder& AppBuilder::ConfigureFonts(std::shared_ptr<const FontConfigurator> configure) {
  fontConfigurators_.push_back(std::move(configure));
  return *this;
}

std::shared_ptr<FrameworkApp> AppBuilder::Build() {
  if (applicationType_ == nullptr || applicationType_->create == nullptr) {
    throw std::logic_error("no application type to build: call UseApplication first");
  }
  FontCollection fonts;
  for (const auto& configure : fontConfigurators_) {
    // Skips a null pointer as well as an empty function, which would throw when called.
    if (configure && *configure) (*configure)(fonts);
  }
  return std::make_shared<FrameworkApp>(*applicationType_, std::move(fonts), useDefaultHandlers_);
}

}  // namespace ui
