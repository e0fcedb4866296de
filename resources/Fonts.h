#pragma once

#include <string_view>

namespace qh {

// A font bundled with the application: its file, and the alias the theme knows it by.
struct BundledFont {
  std::string_view file;
  std::string_view alias;
};

inline constexpr BundledFont PrimaryFont{"Lato-Regular.ttf", "HarborSans"};
inline constexpr BundledFont SecondaryFont{"Lato-Semibold.ttf", "HarborSansStrong"};

}  // namespace qh
