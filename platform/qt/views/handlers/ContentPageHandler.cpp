/*
 * Shows a page as a plain widget whose vertical layout holds the content. Create must have
 * installed that layout before padding is mapped or a child is placed, since both use it without a
 * null check. The background is set through the palette and the padding through the layout's
 * margins.
 */
#include "platform/qt/views/handlers/ContentPageHandler.h"

#include <QVBoxLayout>

#include "framework/elements/Accessibility.h"
#include "framework/elements/ContentPage.h"
#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/Conversions.h"
#include "platform/qt/views/ViewHost.h"
#include "platform/qt/views/handlers/CommonMappings.h"

namespace qh::host {
namespace {

void MapBackground(ui::Element& element, QWidget& widget, ViewHost&) {
  QPalette palette = widget.palette();
  // Only the Window role changes; the palette's other colours stay. It shows because Create turns
  // on the automatic background fill.
  palette.setColor(QPalette::Window,
                   ColorOf(element, ui::VisualElement::BackgroundColor, Qt::white));
  widget.setPalette(palette);
}

void MapPadding(ui::Element& element, QWidget& widget, ViewHost&) {
  widget.layout()->setContentsMargins(ToMargins(element.Get(ui::Page::Padding)));
}

void MapTitle(ui::Element& element, QWidget& widget, ViewHost&) {
  const std::string& title = element.Get(ui::Page::Title);
  // An empty title leaves the accessible name as it is.
  if (!title.empty()) widget.setAccessibleName(ToQString(title));
}

// Nothing to show: the program asks the page for its default action when it taps it.
void MapDefaultAction(ui::Element&, QWidget&, ViewHost&) {}

// clang-format off
constexpr PropertyMapping kMappings[] = {
    {&ui::VisualElement::BackgroundColor,  &MapBackground},
    {&ui::Page::Padding,                   &MapPadding},
    {&ui::Page::Title,                     &MapTitle},
    {&ui::VisualElement::IsEnabled,        &MapEnabled},
    {&ui::Accessibility::Description,      &MapAccessibleTexts},
    {&ui::Accessibility::Hint,             &MapAccessibleTexts},
    {&ui::Page::DefaultAction,             &MapDefaultAction},
};
// clang-format on
UI_CHECK_MAPPINGS(kMappings, ui::ContentPage::kType);

}  // namespace

QWidget* ContentPageHandler::Create(ui::Element&, ViewHost&, QWidget* parent) const {
  auto* widget = new QWidget(parent);
  widget->setObjectName(QStringLiteral("page"));
  widget->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(widget);
  // Without this the style's default gap would come between items.
  layout->setSpacing(0);
  return widget;
}

void ContentPageHandler::PlaceChild(ui::Element&, QWidget& widget, std::size_t, ui::Element& child,
                                    QWidget& childWidget) const {
  // The index is ignored and -1 appends. The cast holds because Create gives the page a
  // QVBoxLayout.
  PlaceInColumn(static_cast<QVBoxLayout&>(*widget.layout()), -1, child, childWidget);
}

std::span<const PropertyMapping> ContentPageHandler::Mappings() const {
  return kMappings;
}

}  // namespace qh::host
