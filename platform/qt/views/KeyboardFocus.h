#pragma once

#include <QFocusEvent>
#include <QWidget>

namespace qh::host {

// Whether a control's focus ring shows: when the keyboard brought the focus (Tab, Backtab, a
// shortcut), or has been used on it since; never for a click or the window opening.
class KeyboardFocus {
 public:
  // The focus came: the ring shows only when the keyboard brought it.
  void FocusIn(const QFocusEvent& event) {
    visible_ = event.reason() == Qt::TabFocusReason || event.reason() == Qt::BacktabFocusReason ||
               event.reason() == Qt::ShortcutFocusReason;
  }
  // The keyboard is in use on `widget`: the ring shows from now on.
  void Used(QWidget& widget) {
    if (visible_) return;
    visible_ = true;
    widget.update();
  }
  bool RingShown(const QWidget& widget) const { return visible_ && widget.hasFocus(); }

 private:
  bool visible_ = false;
};

}  // namespace qh::host
