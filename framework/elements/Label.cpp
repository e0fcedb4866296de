#include "framework/elements/Label.h"

namespace ui {

const BindableProperty Label::Text{"Text", kType, PropertyKind::Text, std::string()};
const BindableProperty Label::TextColor{"TextColor", kType, PropertyKind::Color};
const BindableProperty Label::FontFamily{"FontFamily", kType, PropertyKind::Text, std::string()};
const BindableProperty Label::FontSize{"FontSize", kType, PropertyKind::Double, 14.0};
const BindableProperty Label::TextAlignment =
    BindableProperty::Enum("TextAlignment", kType, EnumTraits<ui::TextAlignment>::kInfo, 0);

const BindableProperty TextSpan::Text{"Text", kType, PropertyKind::Text, std::string()};
const BindableProperty TextSpan::TextColor{"TextColor", kType, PropertyKind::Color};

}  // namespace ui
