/*
 * Lays children out in a row that ends in an expanding spacer. Create adds the spacer first, and
 * PlaceChild then inserts children by index, which keeps it last. Horizontal placement decides
 * whether a child shares the spare width, vertical placement how it is aligned within the row's
 * height.
 */
#include "platform/qt/views/handlers/HorizontalStackHandler.h"

#include <QHBoxLayout>

#include "framework/elements/HorizontalStack.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/ViewHost.h"
#include "platform/qt/views/handlers/CommonMappings.h"

namespace qh::host {
namespace {

QHBoxLayout& LayoutOf(QWidget& widget) {
  // Holds because Create gives the widget a QHBoxLayout.
  return static_cast<QHBoxLayout&>(*widget.layout());
}

void MapPadding(ui::Element& element, QWidget& widget, ViewHost&) {
  LayoutOf(widget).setContentsMargins(ToMargins(element.Get(ui::HorizontalStack::Padding)));
}

void MapSpacing(ui::Element& element, QWidget& widget, ViewHost&) {
  LayoutOf(widget).setSpacing(Px(element.Get(ui::HorizontalStack::Spacing)));
}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::HorizontalStack::Padding,   &MapPadding},
    {&ui::HorizontalStack::Spacing,   &MapSpacing},
    {&ui::VisualElement::IsEnabled,   &MapEnabled},
    {&ui::View::HorizontalPlacement,  &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::HorizontalStack::kType);

}  // namespace

QWidget* HorizontalStackHandler::Create(ui::Element&, ViewHost&, QWidget* parent) const {
  auto* widget = new QWidget(parent);
  widget->setObjectName(QStringLiteral("row"));
  auto* layout = new QHBoxLayout(widget);
  // After the children: takes the width none of them fills. A child that fills has a stretch,
  // and then this takes nothing.
  layout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
  return widget;
}

void HorizontalStackHandler::PlaceChild(ui::Element&, QWidget& widget, std::size_t index,
                                        ui::Element& child, QWidget& childWidget) const {
  QHBoxLayout& row = LayoutOf(widget);
  // With two children, the spacer is item 2, so inserting at 2 puts the third child before it. A
  // widget already in the row keeps its position, and just its stretch and alignment are renewed.
  if (row.indexOf(&childWidget) < 0) row.insertWidget(static_cast<int>(index), &childWidget);
  const bool fills = child.Get(ui::View::HorizontalPlacement) == ui::Placement::Fill;
  // Children that fill share the spare width equally, each with stretch 1; 0 also undoes an
  // earlier fill.
  row.setStretchFactor(&childWidget, fills ? 1 : 0);
  row.setAlignment(&childWidget, ToAlignment(child.Get(ui::View::VerticalPlacement), Qt::Vertical));
}

std::span<const PropertyMapping> HorizontalStackHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
