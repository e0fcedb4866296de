#pragma once

#include <string>
#include <string_view>

#include "framework/core/BindableProperty.h"
#include "framework/core/Color.h"
#include "framework/elements/Border.h"
#include "framework/elements/BusyIndicator.h"
#include "framework/elements/Button.h"
#include "framework/elements/CheckBox.h"
#include "framework/elements/Element.h"
#include "framework/elements/Frame.h"
#include "framework/elements/Label.h"
#include "framework/elements/PageIndicator.h"
#include "framework/elements/ProgressBar.h"
#include "framework/elements/RadioButton.h"
#include "framework/elements/Slider.h"
#include "framework/elements/Switch.h"
#include "framework/elements/TreeSearch.h"
#include "framework/hosting/Application.h"

namespace gallery::testing {

// How a part is painted, and so how its colour is read from a picture.
enum class Paint {
  Fill,  // a solid area: the colour is exact, and the part's most common one
  Line,  // a stroke, a ring: exact, on the line, which may cover little of the part's box
  Ink,   // text: read where the ink covers a pixel whole, within kInkTolerance
};
// Per channel, out of 255: a glyph's edge pixels blend with what is behind; a pixel the ink
// covers whole may still be rounded differently by the rasteriser.
inline constexpr int kInkTolerance = 8;

// One part of one sample on the gallery: the element (by its id) and the property whose colour
// it draws. The expected colour is the element's value of that property as resolved in its
// state and appearance; where palette names are given, it is also the palette's colour of that
// name (light, dark), which holds the theme to its data and not only to itself.
struct ThemePart {
  std::string_view id;
  const ui::BindableProperty* property;
  Paint paint;
  std::string_view lightName = {};
  std::string_view darkName = {};
};

using E = ui::VisualElement;

// Every colour the theme gives a control the gallery shows, in each state it shows it in.
// clang-format off
inline constexpr ThemePart kThemeParts[] = {
    {"label-enabled",    &ui::Label::TextColor,     Paint::Ink,   "Ink",     "Snow"},
    {"label-disabled",   &ui::Label::TextColor,     Paint::Ink,   "Pewter",  "Iron"},
    {"button-enabled",   &E::BackgroundColor,       Paint::Fill,  "Iris",    "IrisHaze"},
    {"button-enabled",   &ui::Button::TextColor,    Paint::Ink,   "Snow",    "Graphite"},
    {"button-disabled",  &E::BackgroundColor,       Paint::Fill,  "Silver",  "Iron"},
    {"button-disabled",  &ui::Button::TextColor,    Paint::Ink},
    {"switch-on",            &ui::Switch::OnColor,     Paint::Fill,  "LilacMist",  "Silver"},
    {"switch-on",            &ui::Switch::ThumbColor,  Paint::Fill,  "Iris",       "Snow"},
    {"switch-off",           &ui::Switch::ThumbColor,  Paint::Fill,  "Slate",      "Steel"},
    {"switch-on-disabled",   &ui::Switch::OnColor,     Paint::Fill,  "Pewter",     "Iron"},
    {"switch-on-disabled",   &ui::Switch::ThumbColor,  Paint::Fill},
    {"switch-off-disabled",  &ui::Switch::ThumbColor,  Paint::Fill},
    // Unchecked, a box is an outline: the web draws it as the input's border, not a part.
    {"checkbox-checked",           &ui::CheckBox::Color,  Paint::Fill,  "Iris",  "Snow"},
    {"checkbox-checked-disabled",  &ui::CheckBox::Color,  Paint::Fill,  "Pewter",  "Iron"},
    {"radio-checked",           &ui::RadioButton::TextColor,  Paint::Line,  "Ink",     "Snow"},
    {"radio-checked-disabled",  &ui::RadioButton::TextColor,  Paint::Line,  "Pewter",  "Iron"},
    // At its minimum a slider's minimum track has no length, at its maximum the other.
    {"slider-min",       &ui::Slider::MaximumTrackColor,  Paint::Fill,  "Silver",  "Iron"},
    {"slider-min",       &ui::Slider::ThumbColor,         Paint::Fill,  "Iris",    "Snow"},
    {"slider-mid",       &ui::Slider::MinimumTrackColor,  Paint::Fill,  "Iris",    "Snow"},
    {"slider-mid",       &ui::Slider::MaximumTrackColor,  Paint::Fill},
    {"slider-mid",       &ui::Slider::ThumbColor,         Paint::Fill},
    {"slider-max",       &ui::Slider::MinimumTrackColor,  Paint::Fill},
    {"slider-max",       &ui::Slider::ThumbColor,         Paint::Fill},
    {"slider-disabled",  &ui::Slider::MinimumTrackColor,  Paint::Fill,  "Pewter",  "Iron"},
    {"slider-disabled",  &ui::Slider::MaximumTrackColor,  Paint::Fill,  "Pewter",  "Iron"},
    {"slider-disabled",  &ui::Slider::ThumbColor,         Paint::Fill,  "Pewter",  "Iron"},
    // With no progress, no bar is drawn.
    {"progress-half",      &ui::ProgressBar::ProgressColor,  Paint::Fill,  "Iris",    "Snow"},
    {"progress-full",      &ui::ProgressBar::ProgressColor,  Paint::Fill},
    {"progress-disabled",  &ui::ProgressBar::ProgressColor,  Paint::Fill,  "Pewter",  "Iron"},
    // Stopped, a busy indicator draws nothing.
    {"busy-running",  &ui::BusyIndicator::Color,  Paint::Fill,  "Iris",  "Snow"},
    {"pageindicator-first",  &ui::PageIndicator::SelectedDotColor,  Paint::Fill,  "Onyx",    "Mist"},
    {"pageindicator-first",  &ui::PageIndicator::DotColor,          Paint::Fill,  "Silver",  "Steel"},
    {"pageindicator-last",   &ui::PageIndicator::SelectedDotColor,  Paint::Fill},
    {"pageindicator-last",   &ui::PageIndicator::DotColor,          Paint::Fill},
    {"colorbox",      &E::BackgroundColor,      Paint::Fill,  "Onyx",    "Silver"},
    {"border",        &ui::Border::Stroke,      Paint::Line,  "Silver",  "Steel"},
    {"frame",         &ui::Frame::BorderColor,  Paint::Line,  "Silver",  "Onyx"},
    {"frame-shadow",  &ui::Frame::BorderColor,  Paint::Line},
};
// clang-format on

// What a failing row is called: its element id and property.
inline std::string NameOf(const ThemePart& part) {
  return std::string(part.id) + " " + std::string(part.property->Name());
}

// The sample of the gallery with element id `id`, or null.
inline ui::Element* FindSample(ui::Element& root, std::string_view id) {
  return ui::FindFirst<ui::Element>(root,
                                    [id](const ui::Element& e) { return e.ElementId() == id; });
}

// The element's resolved colour of the part's property, or null when it has none.
inline std::shared_ptr<ui::Color> ResolvedColour(const ui::Element& element,
                                                 const ThemePart& part) {
  return element.GetValue(*part.property).As<ui::Color>();
}

// The palette's colour named `name` in the application's resources, or null.
inline const ui::Color* PaletteColour(const ui::Application& app, std::string_view name) {
  if (name.empty()) return nullptr;
  const auto value = app.Resources()->TryGetValue(name);
  return value ? dynamic_cast<const ui::Color*>(value->RawObject()) : nullptr;
}

}  // namespace gallery::testing
