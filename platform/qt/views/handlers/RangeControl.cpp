/*
 * Keeps what a range control has to say and passes it to assistive technology. SetReading stores a
 * reading and announces a moved value; AccessibleRange reads it back from the control when asked,
 * and hands a value requested by a reader to the control.
 */
#include "platform/qt/views/handlers/RangeControl.h"

#include <cmath>

namespace qh::host {

void RangeControl::SetReading(const RangeReading& reading) {
  if (reading == reading_) return;
  // Compared before reading_ is overwritten. A change of range or text alone repaints without a
  // value event.
  const bool moved = reading.value != reading_.value;
  reading_ = reading;
  update();
  if (moved && QAccessible::isActive()) {
    QAccessibleValueChangeEvent event(this, reading_.value);
    QAccessible::updateAccessibility(&event);
  }
}

QAccessibleInterface* RangeControl::MakeAccessible() {
  return new AccessibleRange(this, role_);
}

QString AccessibleRange::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return Control().Name();
  if (t == QAccessible::Value) {
    const RangeReading& reading = Control().Reading();
    return reading.text.isEmpty() ? QString::number(reading.value) : reading.text;
  }
  return QAccessibleWidget::text(t);
}

void* AccessibleRange::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

void AccessibleRange::setCurrentValue(const QVariant& value) {
  bool ok = false;
  const double number = value.toDouble(&ok);
  // A NaN can convert with ok set, so it is turned away by its own test; a disabled control takes
  // no value either.
  if (ok && !std::isnan(number) && Control().isEnabled()) {
    Control().SetFromAssistiveTechnology(number);
  }
}

}  // namespace qh::host
