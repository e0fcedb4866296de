#include "platform/qt/views/handlers/CommonMappings.h"

#include <QBoxLayout>

#include "framework/elements/View.h"
#include "platform/qt/views/Accessibility.h"
#include "platform/qt/views/Conversions.h"

namespace qh::host {

void MapPlacement(ui::Element& element, QWidget& widget, ViewHost&) {
  QWidget* parent = widget.parentWidget();
  auto* layout = parent != nullptr ? qobject_cast<QBoxLayout*>(parent->layout()) : nullptr;
  if (layout == nullptr) return;  // the parent places it when it is inserted
  layout->setAlignment(&widget, ToAlignment(element.Get(ui::View::HorizontalPlacement)));
}

void MapEnabled(ui::Element& element, QWidget& widget, ViewHost&) {
  widget.setEnabled(element.Get(ui::VisualElement::IsEnabled));
}

void MapAccessibleTexts(ui::Element& element, QWidget& widget, ViewHost&) {
  ApplyAccessibleTexts(element, widget);
}

}  // namespace qh::host
