/*
 * Shows a page as a plain widget whose vertical layout holds at most one child. Create builds the
 * content through the host, which picks the content's own handler; Apply sets the background,
 * padding and accessible title.
 */
#include <QVBoxLayout>

#include "framework/elements/Page.h"
#include "platform/Theming.h"
#include "platform/ViewHost.h"
#include "platform/handlers/Handlers.h"

namespace qh::host {

QWidget* ContentPageHandler::Create(ui::Element& element, ViewHost& host, QWidget* parent) const {
  auto& page = static_cast<ui::ContentPage&>(element);
  auto* widget = new QWidget(parent);
  widget->setObjectName(QStringLiteral("page"));
  // A child widget paints the Window colour that Apply puts in its palette only with this on.
  widget->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(widget);
  layout->setSpacing(0);
  // A page without content keeps an empty layout.
  if (auto content = page.GetContent()) layout->addWidget(host.CreateView(*content, widget));
  return widget;
}

void ContentPageHandler::Apply(ui::Element& element, QWidget& widget, ViewHost&) const {
  auto& page = static_cast<ui::ContentPage&>(element);
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, ColorOf(page, ui::VisualElement::BackgroundColor, Qt::white));
  widget.setPalette(palette);
  const auto& padding = page.Get<ui::Thickness>(ui::Page::Padding);
  widget.layout()->setContentsMargins(ToMargins(padding));
  ApplyAccessibility(page, widget, QString::fromStdString(page.Get<std::string>(ui::Page::Title)));
}

}  // namespace qh::host
