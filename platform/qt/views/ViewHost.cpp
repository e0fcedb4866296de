#include "platform/qt/views/ViewHost.h"

#include "platform/qt/views/Accessibility.h"

namespace qh::host {

ViewHost::ViewHost(const Bundle& bundle, const FontRegistry& fonts, ViewHandlerTable handlers,
                   FailureHandler onFailure)
    : HostTree("Qt host", handlers, std::move(onFailure)), bundle_(bundle), fonts_(fonts) {}

QPointer<QWidget> ViewHost::Make(const ViewHandler& handler, ui::Element& element,
                                 const QPointer<QWidget>& parent) {
  QWidget* widget = handler.Create(element, *this, parent);
  MarkHeadingLevel(element, *widget);  // before any mapping gives the widget its first text
  return widget;
}

// A widget added to a window already shown stays hidden until shown.
void ViewHost::Inserted(QPointer<QWidget>& childWidget) {
  if (childWidget) childWidget->show();
}

void SkipOpaqueSiblingSearch() {
  if (!qEnvironmentVariableIsSet("QT_NO_SUBTRACTOPAQUESIBLINGS")) {
    qputenv("QT_NO_SUBTRACTOPAQUESIBLINGS", "1");
  }
}

}  // namespace qh::host
