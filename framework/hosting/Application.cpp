#include "framework/hosting/Application.h"

namespace ui {
namespace {
Application* gCurrent = nullptr;
}

Application::Application() {
  gCurrent = this;
  AttachAsRoot(*this);
}

Application::~Application() {
  if (gCurrent == this) gCurrent = nullptr;
}

Application* Application::Current() {
  return gCurrent;
}

void Application::SetResources(std::shared_ptr<ResourceDictionary> resources) {
  resources_ = std::move(resources);
}

void Application::SetMainPage(std::shared_ptr<Page> page) {
  ReplaceChild(mainPage_, std::move(page));
}

void Application::SetAppearance(Appearance appearance) {
  if (appearance == CurrentAppearance()) return;
  SetCurrentAppearance(appearance);
  PropagateAppearanceChange();
}

}  // namespace ui
