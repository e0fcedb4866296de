#pragma once

#include <QPoint>
#include <optional>

class QImage;

#include "framework/core/BindableProperty.h"

class QAccessibleInterface;

namespace qh::host {

// A widget a control's handler draws itself. It tells assistive technology what it is (the
// host's accessibility factory asks it first) and where each colour its theme gives it is
// drawn, so that what is drawn can be held to the theme.
class ControlWidget {
 public:
  virtual ~ControlWidget() = default;
  // Its interface for assistive technology: role, name, states and, for a range, its value;
  // null where the host's usual interface for its Qt class serves.
  virtual QAccessibleInterface* MakeAccessible() = 0;
  // The point in the widget where `property`'s colour is drawn now; none when the current
  // state does not draw it.
  virtual std::optional<QPoint> PartPoint(const ui::BindableProperty& property) const = 0;

 protected:
  ControlWidget() = default;
  ControlWidget(const ControlWidget&) = default;
  ControlWidget& operator=(const ControlWidget&) = default;
};

// For a text part: `mask` is the text drawn alone in white on black, as the widget draws it;
// the pixel nearest the middle that its ink covers whole, where the text's own colour shows on
// the widget. None when the text covers no pixel whole.
std::optional<QPoint> NearestFullInk(const QImage& mask);

}  // namespace qh::host
