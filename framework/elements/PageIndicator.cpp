/*
 * Keeps the dot shown within the count while the Position property may hold a value outside it.
 * Changes to Count or Position pass through OnPropertyChanged, which recomputes shown_ and raises
 * the event only if it moved.
 */
#include "framework/elements/PageIndicator.h"

#include <algorithm>

#include "framework/core/Errors.h"

namespace ui {

const Property<PageIndicator, ui::Color> PageIndicator::DotColor{"DotColor"};
const Property<PageIndicator, ui::Color> PageIndicator::SelectedDotColor{"SelectedDotColor"};
const Property<PageIndicator, std::int32_t> PageIndicator::Count{"Count", 0};
const Property<PageIndicator, std::int32_t> PageIndicator::Position{"Position", 0};

std::string PageIndicator::PositionText() const {
  const std::int32_t count = Get(Count);
  if (count == 0) return "No pages";
  // shown_ counts from 0 and readers from 1, so position 1 of 5 reads "Page 2 of 5".
  return "Page " + std::to_string(shown_ + 1) + " of " + std::to_string(count);
}

void PageIndicator::SendPosition(std::int32_t position) {
  if (Get(IsEnabled)) SetValue(Position, Clamped(position));
}

std::int32_t PageIndicator::Clamped(std::int32_t position) const {
  // The inner max keeps the upper bound at 0 when Count is 0, as std::clamp needs bounds in order.
  return std::clamp(position, 0, std::max(0, Get(Count) - 1));
}

void PageIndicator::CheckTakes(const BindableProperty& property, const Value& value) const {
  if (&property == &Count && value.Kind() == ValueKind::Int32 && value.Get<std::int32_t>() < 0) {
    throw PropertyError("PageIndicator.Count takes 0 or more, not " +
                        std::to_string(value.Get<std::int32_t>()));
  }
}

// The position shown follows both the position given and the count; the event is raised
// after PropertyChanged, so that what shows the indicator has it already.
void PageIndicator::OnPropertyChanged(const BindableProperty& property) {
  const std::int32_t before = shown_;
  // With Position 9, a Count of 5 shows 4 and a Count of 20 shows 9, because the stored Position
  // is not overwritten here.
  if (&property == &Count || &property == &Position) shown_ = Clamped(Get(Position));
  View::OnPropertyChanged(property);
  if (shown_ != before) PositionChanged.Raise(*this, {shown_});
}

}  // namespace ui
