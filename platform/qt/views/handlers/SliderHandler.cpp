/*
 * Ties a ThemedSlider to its element in both directions. Input arrives through three callbacks
 * that change the element, by fraction, by step or by value. The element's properties go back to
 * the widget through the mapping table: MapValue sets the position and the reading, MapLook the
 * colours.
 */
#include "platform/qt/views/handlers/SliderHandler.h"

#include "framework/elements/Accessibility.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/ViewHost.h"
#include "platform/qt/views/handlers/CommonMappings.h"
#include "platform/qt/views/handlers/ThemedSlider.h"

namespace qh::host {
namespace {

ui::Slider& AsSlider(ui::Element& element) {
  return static_cast<ui::Slider&>(element);
}

// Both ends of the range lead here as well as the value, because the step is a share of the range:
// going from 0 to 100 to 0 to 200 doubles it, even when the value stays put.
void MapValue(ui::Element& element, QWidget& widget, ViewHost&) {
  const ui::Slider& source = AsSlider(element);
  auto& slider = static_cast<ThemedSlider&>(widget);
  const double minimum = source.Get(ui::Slider::Minimum);
  const double maximum = source.Get(ui::Slider::Maximum);
  slider.SetFraction(source.Fraction());
  slider.SetReading({.minimum = minimum,
                     .maximum = maximum,
                     .value = source.GetValue(),
                     .step = (maximum - minimum) * ui::Slider::kSmallStep,
                     .text = ToQString(source.ValueText())});
}

// The three colours travel as one look, so a change of one sends them all.
void MapLook(ui::Element& element, QWidget& widget, ViewHost&) {
  const ui::Slider& source = AsSlider(element);
  static_cast<ThemedSlider&>(widget).SetLook({
      .minimumTrack = ColorOf(source, ui::Slider::MinimumTrackColor),
      .maximumTrack = ColorOf(source, ui::Slider::MaximumTrackColor),
      .thumb = ColorOf(source, ui::Slider::ThumbColor),
  });
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::Slider::Minimum,               &MapValue},
    {&ui::Slider::Maximum,               &MapValue},
    {&ui::Slider::Value,                 &MapValue},
    {&ui::Slider::MinimumTrackColor,     &MapLook},
    {&ui::Slider::MaximumTrackColor,     &MapLook},
    {&ui::Slider::ThumbColor,            &MapLook},
    {&ui::VisualElement::IsEnabled,      &MapEnabled},
    {&ui::Accessibility::Description,    &MapControlTexts},
    {&ui::Accessibility::Hint,           &MapControlTexts},
    {&ui::View::HorizontalPlacement,     &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::Slider::kType);

}  // namespace

QWidget* SliderHandler::Create(ui::Element& element, ViewHost& host, QWidget* parent) const {
  ui::Slider& source = AsSlider(element);
  // What the reader does goes to the element, which clamps it; the widget shows where it ends.
  const auto act = [&source, &host](auto work) {
    // The callback keeps a bare reference to the element, so WhileAlive ties it to the element's
    // lifetime. work is copied into both lambdas, since act's own parameter is gone by the time
    // the reader moves the slider.
    return WhileAlive(source, [&source, &host, work](double x) {
      host.Guard([&source, work, x] { work(source, x); });
    });
  };
  // The numbers differ in kind: moveTo carries a fraction of the range, setValue a value in the
  // element's own units. On a range of 0 to 200, the middle is 0.5 to the first and 100 to the
  // second.
  auto* slider = new ThemedSlider(
      {
          .moveTo = act([](ui::Slider& s, double fraction) { s.SetFraction(fraction); }),
          .stepBy = act([](ui::Slider& s, double step) { s.StepBy(step); }),
          .setValue = act([](ui::Slider& s, double value) { s.SetValue(value); }),
      },
      parent);
  slider->setObjectName(ToQString(source.ElementId()));
  return slider;
}

std::span<const PropertyMapping> SliderHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
