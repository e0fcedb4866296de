/*
 * Registers the colours of the list, refresh and swipe elements, and the settings of a shadow.
 */
#include "framework/elements/Lists.h"

namespace ui {

const BindableProperty ListView::SeparatorColor{"SeparatorColor", kType, PropertyKind::Color};
const BindableProperty ListView::RefreshColor{"RefreshColor", kType, PropertyKind::Color};
const BindableProperty RefreshContainer::RefreshColor{"RefreshColor", kType, PropertyKind::Color};
const BindableProperty SwipeAction::BackgroundColor{"BackgroundColor", kType, PropertyKind::Color};

// The f suffix keeps the default a float, as PropertyKind::Single calls for; a shadow starts with
// radius 10, opacity 1 and a value-initialized Point as offset.
const BindableProperty Shadow::Radius{"Radius", kType, PropertyKind::Single, 10.0f};
const BindableProperty Shadow::Opacity{"Opacity", kType, PropertyKind::Single, 1.0f};
const BindableProperty Shadow::Color{"Color", kType, PropertyKind::Color};
const BindableProperty Shadow::Offset{"Offset", kType, PropertyKind::Point, Point{}};

}  // namespace ui
