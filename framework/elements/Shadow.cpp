/*
 * Turns a shadow's stored properties into values fit to draw, and keeps its implicit style applied
 * while it is attached. The colour found by BackdropOf can be handed to ColorOver, which compares
 * luminance contrast to pick a colour that shows. The stored properties stay as they were set;
 * only the returned values are clamped or replaced.
 */
#include "framework/elements/Shadow.h"

#include <algorithm>
#include <cmath>

#include "framework/elements/VisualElement.h"

namespace ui {

const Property<Shadow, float> Shadow::Radius{"Radius", 10.0f};
const Property<Shadow, float> Shadow::Opacity{"Opacity", 1.0f};
const Property<Shadow, ui::Color> Shadow::Color{"Color"};
const Property<Shadow, ui::Point> Shadow::Offset{"Offset", ui::Point{}};

namespace {

// Relative luminance, as the web's contrast guidelines define it.
double Luminance(const ui::Color& color) {
  const auto linear = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.Red()) + 0.7152 * linear(color.Green()) +
         0.0722 * linear(color.Blue());
}

double Contrast(const ui::Color& a, const ui::Color& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // Runs from 1 for equal luminance to 21 for black against white; taking the larger over the
  // smaller makes the argument order irrelevant.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Below this a shadow blends into what it falls on.
constexpr double kVisibleContrast = 1.5;

}  // namespace

ColorPtr Shadow::ColorOver(const ui::Color* backdrop) const {
  ColorPtr color = Get(Color);
  if (!color) return Colors::Black;
  if (backdrop == nullptr || Contrast(*color, *backdrop) >= kVisibleContrast) return color;
  // On a white backdrop black scores 21 and white 1, so black is returned; a tie also goes to
  // black.
  return Contrast(*Colors::Black, *backdrop) >= Contrast(*Colors::White, *backdrop) ? Colors::Black
                                                                                    : Colors::White;
}

double Shadow::DrawnRadius() const {
  const float radius = Get(Radius);
  // An infinite radius gives 0, not 1000, because the finiteness test comes before the clamp.
  return std::isfinite(radius) ? std::clamp(static_cast<double>(radius), 0.0, 1000.0) : 0.0;
}

double Shadow::DrawnOpacity() const {
  const float opacity = Get(Opacity);
  // NaN is taken out first because std::clamp has no meaningful answer for it; infinities clamp to
  // 0 or 1.
  return std::isnan(opacity) ? 0.0 : std::clamp(static_cast<double>(opacity), 0.0, 1.0);
}

ui::Point Shadow::DrawnOffset() const {
  const ui::Point offset = Get(Offset);
  const auto drawn = [](double v) { return std::isnan(v) ? 0.0 : std::clamp(v, -1000.0, 1000.0); };
  return {drawn(offset.x), drawn(offset.y)};
}

void Shadow::OnAttached() {
  if (const ResourceDictionary* resources = Context()->RootResources()) {
    // Kept so that OnDetached removes the very style applied here, without a second lookup.
    implicitStyle_ = FindImplicitStyle(*resources, kType);
  }
  if (implicitStyle_) ApplyStyle(*this, *implicitStyle_, ValueLayer::ImplicitStyle);
}

void Shadow::OnDetached() {
  if (implicitStyle_) RemoveStyle(*this, *implicitStyle_, ValueLayer::ImplicitStyle);
  // Dropped only after the removal above, which still needs it; the next attach looks the style up
  // afresh.
  implicitStyle_.reset();
}

// The search starts at the parent, so the element's own background does not count, and a
// translucent one, say alpha 0.5, is passed over.
ColorPtr BackdropOf(const Element& element) {
  for (const Element* e = element.Parent(); e != nullptr; e = e->Parent()) {
    if (!e->Type().IsA(VisualElement::kType)) continue;
    auto color = e->GetValue(VisualElement::BackgroundColor).As<ui::Color>();
    if (color && color->Alpha() >= 1.0f) return color;
  }
  return nullptr;
}

}  // namespace ui
