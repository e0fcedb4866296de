#include "framework/elements/Accessibility.h"

namespace ui {

const BindableProperty Accessibility::Description{"Description", kType, PropertyKind::Text,
                                                  std::string()};
const BindableProperty Accessibility::Hint{"Hint", kType, PropertyKind::Text, std::string()};
const BindableProperty Accessibility::HeadingLevel =
    BindableProperty::Enum("HeadingLevel", kType, EnumTraits<ui::HeadingLevel>::kInfo, 0);

}  // namespace ui
