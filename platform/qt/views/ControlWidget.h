#pragma once

#include <QPoint>
#include <optional>

#include "framework/core/BindableProperty.h"

class QAccessibleInterface;

namespace qh::host {

// A widget a control's handler draws itself. It tells assistive technology what it is (the
// host's accessibility factory asks it first) and where each colour its theme gives it is
// drawn, so that what is drawn can be held to the theme.
class ControlWidget {
 public:
  virtual ~ControlWidget() = default;
  // Its interface for assistive technology: role, name, states and, for a range, its value.
  virtual QAccessibleInterface* MakeAccessible() = 0;
  // The point in the widget where `property`'s colour is drawn now; none when the current
  // state does not draw it.
  virtual std::optional<QPoint> PartPoint(const ui::BindableProperty& property) const = 0;

 protected:
  ControlWidget() = default;
  ControlWidget(const ControlWidget&) = default;
  ControlWidget& operator=(const ControlWidget&) = default;
};

}  // namespace qh::host
