#pragma once

#include <string_view>

#include "framework/core/Object.h"

namespace ui {

// Classes the platform can instantiate by name, such as the application delegate named to the
// main loop.
class ClassRegistry {
 public:
  // Registers `type` under its name. Registering the same type again is harmless; another type
  // under a taken name is refused with std::logic_error.
  static void Register(const TypeInfo& type);
  // The class registered under `name`, or null.
  static const TypeInfo* Find(std::string_view name);
};

}  // namespace ui
