#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <functional>

#include "platform/qt/views/ControlWidget.h"
#include "platform/qt/views/KeyboardFocus.h"
#include "platform/qt/views/ViewHost.h"
#include "platform/qt/views/handlers/CommonMappings.h"

namespace qh::host {

// A control with two positions, drawn by its handler: a switch, a check box, a radio button.
// What they share is here: a left click or Space activates it, the pointer's coming and going
// is reported, a focus ring shows while the keyboard is in use, and assistive technology hears
// of every change of position. Each control paints itself and says where its colours are.
class ToggleWidget : public QWidget, public ControlWidget {
 public:
  struct Reactions {
    std::function<void()> activate;     // a click, Space, or the reader's action
    std::function<void(bool)> pointer;  // true when the pointer comes over it, false when it leaves
    std::function<bool(int key)> arrow;  // an arrow key; true when it was used
  };

  ToggleWidget(QAccessible::Role role, Reactions reactions, QWidget* parent);

  bool IsChecked() const { return checked_; }
  // Shows the new position and tells assistive technology of it, once per change.
  void SetChecked(bool checked);
  // Takes the focus as the keyboard does, with its ring (an arrow key moved it here).
  void FocusFromKeyboard();
  // What a click, Space or the reader's action does; nothing while disabled.
  void Activate();
  // The name assistive technology reads when the element names none: the text it shows.
  virtual QString ShownText() const { return {}; }

  QAccessibleInterface* MakeAccessible() override;
  QSize sizeHint() const override;

 protected:
  bool FocusRingShown() const { return keyboardFocus_.RingShown(*this); }
  // A rounded ring inside `area`, in `colour`, for the keyboard's focus.
  static void PaintFocusRing(QPainter& painter, const QRectF& area, const QColor& colour);

  void focusInEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QAccessible::Role role_;
  Reactions reactions_;
  bool checked_ = false;
  bool tracking_ = false;  // a left press began on the control
  KeyboardFocus keyboardFocus_;
};

// What assistive technology reads of a toggle: its role, its name (the element's, else the
// text it shows), checkable and checked, and one action that activates it.
class AccessibleToggle final : public QAccessibleWidget {
 public:
  AccessibleToggle(ToggleWidget* widget, QAccessible::Role role);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

 private:
  ToggleWidget& Toggle() const { return *static_cast<ToggleWidget*>(widget()); }
};

// What a toggle shown for `element` does: `activate` on a click, Space or the reader's action,
// and the pointer's coming and going reaches the element; each only while the element lives,
// under the host's guard.
template <class T>
ToggleWidget::Reactions ReactionsFor(T& element, ViewHost& host, bool (T::*activate)()) {
  return {
      .activate = WhileAlive(element,
                             [&element, &host, activate] {
                               host.Guard([&element, activate] { (element.*activate)(); });
                             }),
      .pointer = WhileAlive(element,
                            [&element, &host](bool over) {
                              host.Guard([&element, over] { element.SetPointerOver(over); });
                            }),
      .arrow = {},
  };
}

}  // namespace qh::host
