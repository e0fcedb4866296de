/*
 * Shows a picture element in a PictureWidget that takes the width it is offered. Create sets up
 * only the widget's name and size policy; the picture, its fit and its height arrive through the
 * mapping table, one function for each kind of change.
 */
#include "platform/qt/views/handlers/ImageHandler.h"

#include "framework/elements/Accessibility.h"
#include "framework/elements/Image.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/Accessibility.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/PictureWidget.h"
#include "platform/qt/views/ViewHost.h"
#include "platform/qt/views/handlers/CommonMappings.h"

namespace qh::host {
namespace {

// Unchecked cast: the element must be an Image.
ui::Image& AsImage(ui::Element& element) {
  return static_cast<ui::Image&>(element);
}

void MapSource(ui::Element& element, QWidget& widget, ViewHost& host) {
  static_cast<PictureWidget&>(widget).Show(AsImage(element).Get(ui::Image::Source),
                                           host.GetBundle(), host.PictureFolder());
}

void MapFit(ui::Element& element, QWidget& widget, ViewHost&) {
  static_cast<PictureWidget&>(widget).SetFit(AsImage(element).Get(ui::Image::Fit));
}

void MapHeight(ui::Element& element, QWidget& widget, ViewHost&) {
  // Zero is a real height and fixes the widget at 0; only a negative result, such as the -1 passed
  // in here, leaves it free.
  if (const int height = SizePixels(element, ui::VisualElement::Height, -1); height >= 0) {
    widget.setFixedHeight(height);
  } else {
    // setFixedHeight sets both the minimum and the maximum, so both are reset; otherwise an
    // earlier height would persist.
    widget.setMinimumHeight(0);
    widget.setMaximumHeight(QWIDGETSIZE_MAX);
  }
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::Image::Source,                &MapSource},
    {&ui::Image::Fit,                   &MapFit},
    {&ui::VisualElement::Height,        &MapHeight},
    {&ui::Accessibility::Description,   &MapAccessibleTexts},
    {&ui::Accessibility::Hint,          &MapAccessibleTexts},
    {&ui::View::HorizontalPlacement,    &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::Image::kType);

}  // namespace

QWidget* ImageHandler::Create(ui::Element&, ViewHost&, QWidget* parent) const {
  auto* widget = new PictureWidget(parent);
  widget->setObjectName(QStringLiteral("picture"));
  // Grows sideways with the page, while its height stays at the size hint unless MapHeight fixes
  // one.
  widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return widget;
}

std::span<const PropertyMapping> ImageHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
