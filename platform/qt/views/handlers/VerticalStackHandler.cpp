/*
 * Shows a vertical stack as a plain QWidget whose QVBoxLayout arranges the children. Create makes
 * both; the mappings and PlaceChild then find the layout again through the widget, so the handler
 * keeps no state of its own.
 */
#include "platform/qt/views/handlers/VerticalStackHandler.h"

#include <QVBoxLayout>

#include "framework/elements/VerticalStack.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/ViewHost.h"
#include "platform/qt/views/handlers/CommonMappings.h"

namespace qh::host {
namespace {

// The cast is unchecked: it holds for a widget that Create made, as long as nothing gives that
// widget another layout.
QVBoxLayout& LayoutOf(QWidget& widget) {
  return static_cast<QVBoxLayout&>(*widget.layout());
}

void MapPadding(ui::Element& element, QWidget& widget, ViewHost&) {
  LayoutOf(widget).setContentsMargins(ToMargins(element.Get(ui::VerticalStack::Padding)));
}

void MapSpacing(ui::Element& element, QWidget& widget, ViewHost&) {
  LayoutOf(widget).setSpacing(Px(element.Get(ui::VerticalStack::Spacing)));
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::VerticalStack::Padding,     &MapPadding},
    {&ui::VerticalStack::Spacing,     &MapSpacing},
    {&ui::VisualElement::IsEnabled,   &MapEnabled},
    {&ui::View::HorizontalPlacement,  &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::VerticalStack::kType);

}  // namespace

QWidget* VerticalStackHandler::Create(ui::Element&, ViewHost&, QWidget* parent) const {
  auto* widget = new QWidget(parent);
  widget->setObjectName(QStringLiteral("stack"));
  // Passing the widget installs the layout on it, which is what lets LayoutOf find it later, and
  // the widget then owns it.
  auto* layout = new QVBoxLayout(widget);
  // The stretch is a layout item itself, so the layout's count is 1 before any child arrives.
  layout->addStretch(1);  // children sit at the top, in order, above it
  return widget;
}

void VerticalStackHandler::PlaceChild(ui::Element&, QWidget& widget, std::size_t index,
                                      ui::Element& child, QWidget& childWidget) const {
  PlaceInColumn(LayoutOf(widget), static_cast<int>(index), child, childWidget);
}

std::span<const PropertyMapping> VerticalStackHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
