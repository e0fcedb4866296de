#include "platform/qt/views/handlers/ScrollViewHandler.h"

#include <QScrollArea>

#include "framework/elements/ScrollView.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/ViewHost.h"
#include "platform/qt/views/handlers/CommonMappings.h"

namespace qh::host {
namespace {

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::VisualElement::IsEnabled,   &MapEnabled},
    {&ui::View::HorizontalPlacement,  &MapPlacement},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::ScrollView::kType);

}  // namespace

QWidget* ScrollViewHandler::Create(ui::Element&, ViewHost&, QWidget* parent) const {
  auto* area = new QScrollArea(parent);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The page behind shows through: neither the area nor its viewport fills a background.
  area->viewport()->setAutoFillBackground(false);
  // A container, not a tab stop: the keyboard goes to what it holds.
  area->setFocusPolicy(Qt::NoFocus);
  return area;
}

void ScrollViewHandler::PlaceChild(ui::Element&, QWidget& widget, std::size_t, ui::Element&,
                                   QWidget& childWidget) const {
  auto& area = static_cast<QScrollArea&>(widget);
  area.takeWidget();  // the content it replaces; the host deletes that one
  area.setWidget(&childWidget);
  childWidget.setAutoFillBackground(false);  // setWidget turns it on
}

std::span<const PropertyMapping> ScrollViewHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
