#include "framework/hosting/Platform.h"

#include <stdexcept>

#include "framework/hosting/ClassRegistry.h"

namespace ui {
namespace {
Platform* gPlatform = nullptr;
}

Platform::Platform() {
  gPlatform = this;
}

Platform::~Platform() {
  if (gPlatform == this) gPlatform = nullptr;
}

Platform* Platform::Current() {
  return gPlatform;
}

int ApplicationMain(std::span<const std::string> args, const char* principalClass,
                    std::string_view delegateClass) {
  Platform* platform = Platform::Current();
  if (platform == nullptr) throw std::logic_error("no platform is installed");
  const TypeInfo* type = ClassRegistry::Find(delegateClass);
  if (type == nullptr || !type->IsA(ApplicationDelegate::kType) || type->create == nullptr) {
    throw std::logic_error("no application delegate class named '" + std::string(delegateClass) +
                           "'");
  }
  return platform->Run(args, principalClass,
                       std::static_pointer_cast<ApplicationDelegate>(type->create()));
}

int ApplicationMain(std::span<const std::string> args, const char* principalClass,
                    const TypeInfo& delegateType) {
  ClassRegistry::Register(delegateType);
  return ApplicationMain(args, principalClass, delegateType.name);
}

}  // namespace ui
