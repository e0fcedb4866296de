#pragma once

#include <string>

#include "framework/elements/View.h"

namespace ui {

enum class FitMode : std::int32_t { Contain = 0, Cover = 1, Stretch = 2, Center = 3 };
UI_ENUM(FitMode);

// Where a picture comes from: a file of the application bundle.
class ImageSource final : public Object {
  UI_OBJECT(ImageSource, Object)

 public:
  explicit ImageSource(std::string file) : file_(std::move(file)) {}
  static std::shared_ptr<ImageSource> FromFile(std::string_view file) {
    return std::make_shared<ImageSource>(std::string(file));
  }
  const std::string& File() const { return file_; }

 private:
  std::string file_;
};

// Shows a picture.
class Image : public View {
  UI_OBJECT(Image, View)

 public:
  static const Property<Image, ImageSource> Source;
  static const Property<Image, FitMode> Fit;
};

}  // namespace ui
