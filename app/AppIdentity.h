#pragma once

#include <string_view>

#include "app/AppDelegate.h"

namespace qh::identity {

// This app as the hosts name it: the program, its messages and files, its window. The build
// gives each name, as the site's files have them (the top CMakeLists.txt).
inline constexpr std::string_view kProgram = QH_APP_PROGRAM;
inline constexpr std::string_view kTitle = QH_APP_TITLE;
inline constexpr std::string_view kId = QH_APP_ID;
inline constexpr std::string_view kVersion = QH_APP_VERSION;
inline constexpr std::string_view kDelegate = AppDelegate::kType.name;

}  // namespace qh::identity
