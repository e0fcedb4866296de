#include "framework/core/Brush.h"

namespace ui {

const BindableProperty SolidColorBrush::ColorProperty{"Color", SolidColorBrush::kType,
                                                      PropertyKind::Color};

}  // namespace ui
