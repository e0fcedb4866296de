#pragma once

#include "framework/elements/VisualElement.h"

namespace ui {

// Spinning activity indicator.
class BusyIndicator : public View {
  UI_OBJECT(BusyIndicator, View)

 public:
  static const BindableProperty Color;
};

// Row of dots showing the current item of a carousel.
class PageIndicator : public View {
  UI_OBJECT(PageIndicator, View)

 public:
  static const BindableProperty DotColor;
  static const BindableProperty SelectedDotColor;
};

// Determinate progress bar.
class ProgressBar : public View {
  UI_OBJECT(ProgressBar, View)

 public:
  static const BindableProperty ProgressColor;
};

// Continuous value slider.
class Slider : public View {
  UI_OBJECT(Slider, View)

 public:
  static const BindableProperty MinimumTrackColor;
  static const BindableProperty MaximumTrackColor;
  static const BindableProperty ThumbColor;
};

}  // namespace ui
