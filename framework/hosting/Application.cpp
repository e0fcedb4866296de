#include "framework/hosting/Application.h"

namespace ui {

Application::Application() {
  AttachAsRoot(*this);
}

Application::~Application() {
  // Pages kept beyond the application stop resolving against it.
  DetachTree();
}

Application* Application::Current() {
  // Every resource context of this framework is an application.
  return const_cast<Application*>(dynamic_cast<const Application*>(ResourceContext::Ambient()));
}

void Application::SetResources(std::shared_ptr<ResourceDictionary> resources) {
  resources_ = std::move(resources);
}

void Application::SetAppearance(Appearance appearance) {
  if (appearance == appearance_) return;
  appearance_ = appearance;
  PropagateAppearanceChange();
}

}  // namespace ui
