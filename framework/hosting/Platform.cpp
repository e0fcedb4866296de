/*
 * Keeps a process-wide list of installed platforms and starts an application on the newest one.
 * Both ApplicationMain overloads end in that platform's Run, so a platform must be constructed
 * first and outlive the call.
 */
#include "framework/hosting/Platform.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/hosting/ClassRegistry.h"

namespace ui {
namespace {
// Installed platforms, oldest first; the newest is current.
std::vector<Platform*>& Installed() {
  // Built on first use, so a platform constructed during static initialization finds it ready.
  static std::vector<Platform*> installed;
  return installed;
}
}  // namespace

Platform::Platform() {
  Installed().push_back(this);
}

Platform::~Platform() {
  auto& installed = Installed();
  // Found by address, not popped: with A then B installed, destroying A leaves B current.
  installed.erase(std::find(installed.begin(), installed.end(), this));
}

Platform* Platform::Current() {
  const auto& installed = Installed();
  return installed.empty() ? nullptr : installed.back();
}

int ApplicationMain(std::span<const std::string> args, const char* principalClass,
                    std::string_view delegateClass) {
  Platform* platform = Platform::Current();
  if (platform == nullptr) throw std::logic_error("no platform is installed");
  const TypeInfo* type = ClassRegistry::Find(delegateClass);
  // This check is what makes the unchecked downcast of the created object valid.
  if (type == nullptr || !type->IsA(ApplicationDelegate::kType) || type->create == nullptr) {
    throw std::logic_error("no application delegate class named '" + std::string(delegateClass) +
                           "'");
  }
  auto delegate = std::static_pointer_cast<ApplicationDelegate>(type->create());
  delegate->SetPlatform(platform);
  return platform->Run(args, principalClass, std::move(delegate));
}

int ApplicationMain(std::span<const std::string> args, const char* principalClass,
                    const TypeInfo& delegateType) {
  ClassRegistry::Register(delegateType);
  // The lookup goes by name, so registration has to come first.
  return ApplicationMain(args, principalClass, delegateType.name);
}

}  // namespace ui
