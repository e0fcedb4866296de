#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include "platform/qt/views/handlers/ThemedControl.h"

namespace qh::host {

// Where a range control stands, as a reader is told it.
struct RangeReading {
  double minimum = 0, maximum = 1, value = 0;
  double step = 0;  // what one step of the keys moves the value by; 0 where the reader cannot
  QString text;     // the value in words, when the number alone is not it
  friend bool operator==(const RangeReading&, const RangeReading&) = default;
};

// A control that shows a value on a range (a slider, a progress bar): assistive technology
// reads its value, and hears of each change.
class RangeControl : public ThemedControl {
 public:
  const RangeReading& Reading() const { return reading_; }
  // Takes the value to show; repaints and tells assistive technology when it changed.
  void SetReading(const RangeReading& reading);
  // A value a reader's assistive technology asks for; ignored where the reader cannot set it.
  virtual void SetFromAssistiveTechnology(double /*value*/) {}

 protected:
  RangeControl(QWidget* parent, QAccessible::Role role) : ThemedControl(parent), role_(role) {}
  QAccessibleInterface* MakeAccessible() override;

 private:
  RangeReading reading_;
  QAccessible::Role role_;
};

// A range control as assistive technology sees it: its role, its name, and its value.
class AccessibleRange final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  AccessibleRange(RangeControl* control, QAccessible::Role role)
      : QAccessibleWidget(control, role) {}

  QString text(QAccessible::Text t) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QVariant currentValue() const override { return Control().Reading().value; }
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override { return Control().Reading().maximum; }
  QVariant minimumValue() const override { return Control().Reading().minimum; }
  QVariant minimumStepSize() const override { return Control().Reading().step; }

 private:
  RangeControl& Control() const { return *static_cast<RangeControl*>(widget()); }
};

}  // namespace qh::host
