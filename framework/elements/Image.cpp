#include "framework/elements/Image.h"

namespace ui {

const BindableProperty Image::Source =
    BindableProperty::ObjectOf("Source", kType, ImageSource::kType);
const BindableProperty Image::Fit =
    BindableProperty::Enum("Fit", kType, EnumTraits<FitMode>::kInfo, 0);

}  // namespace ui
