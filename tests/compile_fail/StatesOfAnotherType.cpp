// Must not compile: a switch's visual states handed to a slider's style.
#include "framework/elements/Slider.h"
#include "framework/elements/Switch.h"
#include "framework/styling/StyleSheetBuilder.h"

namespace {
using namespace ui::sheet;

constexpr auto kSwitchOff = SettersOf<ui::Switch>({
    {ui::Switch::ThumbColor, Pair("Slate", "Steel"), ui::At(366, 59)},
});
constexpr auto kSwitchStates = StatesOf<ui::Switch>({State("Off", kSwitchOff)});
constexpr auto kSlider = SettersOf<ui::Slider>({
    {ui::VisualElement::VisualStates, Group("CommonStates", kSwitchStates)},
});
}  // namespace

const void* Use() {
  return &kSlider;
}
