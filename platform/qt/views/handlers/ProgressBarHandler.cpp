/*
 * Shows a progress element as a ThemedProgressBar. Create makes the widget and names it; the
 * fraction, the colour and the spoken percentage come through the mapping table, where Progress
 * and ProgressColor share one function, so a change of either sets the drawing and the reading
 * together.
 */
#include "platform/qt/views/handlers/ProgressBarHandler.h"

#include <cmath>

#include "framework/elements/Accessibility.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/handlers/CommonMappings.h"
#include "platform/qt/views/handlers/ThemedProgressBar.h"

namespace qh::host {
namespace {

// The bar and, for assistive technology, the progress as a percentage: what readers say.
void MapProgress(ui::Element& element, QWidget& widget, ViewHost&) {
  const auto& source = static_cast<const ui::ProgressBar&>(element);
  auto& bar = static_cast<ThemedProgressBar&>(widget);
  const double progress = source.GetProgress();
  bar.SetProgress(progress, ColorOf(source, ui::ProgressBar::ProgressColor));
  // The fraction is scaled to 0 to 100: 0.256 gives the value 25.6 and the text "26%", as the text
  // is rounded and the value is not. The step of 0 says that a reader cannot move the bar.
  bar.SetReading({.minimum = 0,
                  .maximum = 100,
                  .value = progress * 100,
                  .step = 0,
                  .text = QString::number(std::lround(progress * 100)) + QLatin1Char('%')});
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::ProgressBar::Progress,         &MapProgress},
    {&ui::ProgressBar::ProgressColor,    &MapProgress},
    {&ui::VisualElement::IsEnabled,      &MapEnabled},
    {&ui::Accessibility::Description,    &MapControlTexts},
    {&ui::Accessibility::Hint,           &MapControlTexts},
    {&ui::View::HorizontalPlacement,     &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::ProgressBar::kType);

}  // namespace

QWidget* ProgressBarHandler::Create(ui::Element& element, ViewHost&, QWidget* parent) const {
  auto* bar = new ThemedProgressBar(parent);
  bar->setObjectName(ToQString(static_cast<ui::ProgressBar&>(element).ElementId()));
  return bar;
}

std::span<const PropertyMapping> ProgressBarHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
