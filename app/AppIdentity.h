#pragma once

#include <string_view>

#include "app/AppDelegate.h"

namespace qh::identity {

// This app as the hosts name it: the program, its messages and files, its window. The build
// gives the version and the reverse-domain id (QUILLHARBOR_VERSION, QUILLHARBOR_APP_ID).
inline constexpr std::string_view kProgram = "quillharbor";
inline constexpr std::string_view kTitle = "Quillharbor";
inline constexpr std::string_view kId = QUILLHARBOR_APP_ID;
inline constexpr std::string_view kVersion = QUILLHARBOR_VERSION;
inline constexpr std::string_view kDelegate = AppDelegate::kType.name;

}  // namespace qh::identity
