#pragma once

#include <string>

#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/elements/View.h"

namespace ui {

struct PositionChangedEventArgs {
  std::int32_t position;
};

// Row of dots showing the current item of a carousel: Count dots in DotColor, the one at
// Position in SelectedDotColor. Position may be given out of range: the indicator shows and
// reports it clamped into 0..Count-1 (0 when there are none). A negative Count is refused with
// PropertyError. The reader moves it too (a dot clicked, the arrow keys), and PositionChanged
// tells the new position once per change, whether the reader or code made it.
class PageIndicator : public View {
  UI_OBJECT(PageIndicator, View)

 public:
  static const Property<PageIndicator, ui::Color> DotColor;
  static const Property<PageIndicator, ui::Color> SelectedDotColor;
  static const Property<PageIndicator, std::int32_t> Count;
  static const Property<PageIndicator, std::int32_t> Position;

  Event<PositionChangedEventArgs> PositionChanged;

  // Position clamped into 0..Count-1; 0 when Count is 0.
  std::int32_t ShownPosition() const { return shown_; }
  // What assistive technology reads: "Page 2 of 5", or "No pages".
  std::string PositionText() const;
  // Raised by the platform when the reader moves to `position` (clamped); a disabled
  // indicator ignores it.
  void SendPosition(std::int32_t position);

 protected:
  void CheckTakes(const BindableProperty& property, const Value& value) const override;
  void OnPropertyChanged(const BindableProperty& property) override;

 private:
  std::int32_t Clamped(std::int32_t position) const;

  std::int32_t shown_ = 0;
};

}  // namespace ui
