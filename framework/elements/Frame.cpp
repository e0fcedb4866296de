/*
 * Gives the frame two kinds of child, its own shadow and at most one content, and tells them apart
 * by comparing pointers with shadow_. The constructor adds the shadow, SetContent swaps the other
 * child, and ShadowToDraw works out what hosts paint from the shadow's properties and the
 * backdrop.
 */
#include "framework/elements/Frame.h"

#include <cmath>

#include "framework/core/Errors.h"
#include "framework/elements/Lengths.h"

namespace ui {

const Property<Frame, bool> Frame::HasShadow{"HasShadow", true};
const Property<Frame, ui::Color> Frame::BorderColor{"BorderColor"};
const Property<Frame, float> Frame::CornerRadius{"CornerRadius", -1.0f};
const Property<Frame, Thickness> Frame::Padding{"Padding", Thickness(20)};

// The shadow is a child, so that it is styled and follows the appearance with the frame.
Frame::Frame() : shadow_(std::make_shared<ui::Shadow>()) {
  // Passes the shadow's changes on with the frame as sender, so listeners need only one
  // subscription.
  shadowChanged_ = shadow_->PropertyChanged.Subscribe(
      [this](Object&, const PropertyChangedArgs& e) { PropertyChanged.Raise(*this, e); });
  AppendChild(shadow_);
}

Frame::~Frame() = default;

std::shared_ptr<View> Frame::GetContent() const {
  for (std::size_t i = 0; i < ChildCount(); ++i) {
    if (ChildAt(i) != shadow_.get()) return ChildAs<View>(i);
  }
  return nullptr;
}

void Frame::SetContent(std::shared_ptr<View> content) {
  std::shared_ptr<View> old = GetContent();
  // The current content already has a parent, so CheckAdoptable would refuse it.
  if (old == content) return;
  if (content) CheckAdoptable(*content);  // refused before anything changes
  if (old) RemoveChild(*old);
  if (content) AppendChild(std::move(content));
}

std::optional<DrawnShadow> Frame::ShadowToDraw() const {
  if (!Get(HasShadow)) return std::nullopt;
  const ColorPtr color = shadow_->ColorOver(BackdropOf(*this).get());
  // Opacity scales the colour's own alpha: alpha 0.5 at opacity 0.5 draws at 0.25.
  return DrawnShadow{
      std::make_shared<ui::Color>(color->Red(), color->Green(), color->Blue(),
                                  color->Alpha() * static_cast<float>(shadow_->DrawnOpacity())),
      shadow_->DrawnRadius(), shadow_->DrawnOffset()};
}

void Frame::CheckTakes(const BindableProperty& property, const Value& value) const {
  if (&property == &Padding) CheckLengthValue(Type().name, property, value);
  // Finite negatives pass, since the default of -1 means no radius is given.
  if (&property == &CornerRadius && value.Kind() == ValueKind::Single &&
      !std::isfinite(value.Get<float>())) {
    throw PropertyError("Frame.CornerRadius takes a finite number, not " +
                        std::to_string(value.Get<float>()));
  }
}

}  // namespace ui
