// A host's handler for the button that forgets the caption: it would show a stale count.
#include "framework/hosting/HostedTypes.h"
#include "framework/hosting/PropertyMapping.h"

namespace {

using MapFunction = void (*)();
void Map() {}

// clang-format off
constexpr ui::PropertyMapping<MapFunction> kMappings[] = {
    {&ui::Button::TextColor,               &Map},
    {&ui::VisualElement::BackgroundColor,  &Map},
    {&ui::Button::BorderWidth,             &Map},
    {&ui::Button::CornerRadius,            &Map},
    {&ui::Button::Padding,                 &Map},
    {&ui::Button::FontFamily,              &Map},
    {&ui::Button::FontSize,                &Map},
    {&ui::VisualElement::MinimumWidth,     &Map},
    {&ui::VisualElement::MinimumHeight,    &Map},
    {&ui::VisualElement::IsEnabled,        &Map},
    {&ui::Accessibility::Description,      &Map},
    {&ui::Accessibility::Hint,             &Map},
    {&ui::View::HorizontalPlacement,       &Map},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::Button::kType);

}  // namespace
