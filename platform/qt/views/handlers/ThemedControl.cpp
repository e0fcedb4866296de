/*
 * Carries an element's accessible texts onto the widget that draws it; the name goes through
 * SetName, which tells assistive technology only when it differs.
 */
#include "platform/qt/views/handlers/ThemedControl.h"

#include "framework/hosting/HostedTypes.h"
#include "platform/qt/views/Accessibility.h"
#include "platform/qt/views/Conversions.h"

namespace qh::host {

void ThemedControl::SetName(const QString& name) {
  if (name == name_) return;
  name_ = name;
  TellNameChanged(*this);
}

void MapControlTexts(ui::Element& element, QWidget& widget, ViewHost&) {
  const ui::AccessibleTexts texts = ui::AccessibleTextsOf(element);
  // The cast is unchecked: the widget must be a ThemedControl.
  auto& control = static_cast<ThemedControl&>(widget);
  control.SetName(ToQString(texts.name.value_or(std::string_view())));
  widget.setAccessibleDescription(ToQString(texts.description));
  widget.setToolTip(ToQString(texts.hint));
}

}  // namespace qh::host
