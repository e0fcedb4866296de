#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The fonts an application bundles: each a file of the bundle and the alias styles use.
class FontCollection {
 public:
  struct Font {
    std::string file;
    std::string alias;
  };

  void AddFont(std::string_view file, std::string_view alias) {
    fonts_.push_back(Font{std::string(file), std::string(alias)});
  }
  const std::vector<Font>& Fonts() const { return fonts_; }

 private:
  std::vector<Font> fonts_;
};

// Called once per build with the collection to fill.
using FontConfigurator = std::function<void(FontCollection&)>;

}  // namespace ui
