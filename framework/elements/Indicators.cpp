/*
 * Registers the colour properties of the busy, paging, progress and slider controls. Each
 * definition hands over kType, which names the class being defined because a static member's
 * initializer is looked up in class scope. No colour is given a default here.
 */
#include "framework/elements/Indicators.h"

namespace ui {

const BindableProperty BusyIndicator::Color{"Color", kType, PropertyKind::Color};
const BindableProperty PageIndicator::DotColor{"DotColor", kType, PropertyKind::Color};
const BindableProperty PageIndicator::SelectedDotColor{"SelectedDotColor", kType,
                                                       PropertyKind::Color};
const BindableProperty ProgressBar::ProgressColor{"ProgressColor", kType, PropertyKind::Color};
const BindableProperty Slider::MinimumTrackColor{"MinimumTrackColor", kType, PropertyKind::Color};
const BindableProperty Slider::MaximumTrackColor{"MaximumTrackColor", kType, PropertyKind::Color};
const BindableProperty Slider::ThumbColor{"ThumbColor", kType, PropertyKind::Color};

}  // namespace ui
