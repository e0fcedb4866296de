/*
 * Turns a click, Space and assistive technology's actions into one call, Activate, which runs the
 * owner's reaction and does not touch the checked state. SetChecked is what stores that state,
 * repaints and announces it. Each reaction is optional and is tested before it is called.
 */
#include "platform/qt/views/handlers/ToggleWidget.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qh::host {

ToggleWidget::ToggleWidget(QAccessible::Role role, Reactions reactions, QWidget* parent)
    : QWidget(parent), role_(role), reactions_(std::move(reactions)) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
}

void ToggleWidget::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  update();
  // The flag names what changed, not its new value, so it is set on unchecking too. A listener
  // reads the value from AccessibleToggle::state(), hence checked_ is stored first.
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

void ToggleWidget::Activate() {
  // A disabled widget gets no mouse or key input from Qt, but doAction comes here directly, so the
  // check must stay.
  if (isEnabled() && reactions_.activate) reactions_.activate();
}

void ToggleWidget::FocusFromKeyboard() {
  setFocus(Qt::ShortcutFocusReason);
  // setFocus sends no focus event when the widget already has the focus, so the keyboard's use is
  // recorded here as well.
  keyboardFocus_.Used(*this);
}

QAccessibleInterface* ToggleWidget::MakeAccessible() {
  return new AccessibleToggle(this, role_);
}

// A touch target of 44 by 44 at least, as the theme's other controls have.
QSize ToggleWidget::sizeHint() const {
  return QSize(44, 44).expandedTo(minimumSize());
}

void ToggleWidget::PaintFocusRing(QPainter& painter, const QRectF& area, const QColor& colour) {
  constexpr qreal kWidth = 2;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, kWidth));
  painter.setBrush(Qt::NoBrush);
  // The pen straddles its path, so the path moves in by half the width: in an area 44 wide it runs
  // from 1 to 43, and the stroke stays within 0 to 44.
  const QRectF ring = area.adjusted(kWidth / 2, kWidth / 2, -kWidth / 2, -kWidth / 2);
  painter.drawRoundedRect(ring, 6, 6);
  painter.restore();
}

void ToggleWidget::focusInEvent(QFocusEvent* event) {
  keyboardFocus_.FocusIn(*event);
  QWidget::focusInEvent(event);
}

// Tab on the only tab stop leaves the focus where it is: the ring shows all the same.
bool ToggleWidget::focusNextPrevChild(bool next) {
  const bool moved = QWidget::focusNextPrevChild(next);
  if (hasFocus()) keyboardFocus_.Used(*this);
  return moved;
}

void ToggleWidget::keyPressEvent(QKeyEvent* event) {
  keyboardFocus_.Used(*this);
  const int key = event->key();
  // Holding Space toggles once: its repeats fall through to QWidget.
  if (key == Qt::Key_Space && !event->isAutoRepeat()) {
    event->accept();
    Activate();
    return;
  }
  const bool arrow =
      key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
  // An arrow reaction that returns false leaves the key to QWidget, which passes it on to the
  // parent.
  if (arrow && reactions_.arrow && isEnabled() && reactions_.arrow(key)) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ToggleWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  tracking_ = true;
  event->accept();
}

// A press and release on the control activate it; sliding off before the release cancels.
void ToggleWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !tracking_) {
    event->ignore();
    return;
  }
  tracking_ = false;
  event->accept();
  // Qt sends the release to the widget that was pressed even when the pointer has left it, so the
  // position decides.
  if (rect().contains(event->position().toPoint())) Activate();
}

void ToggleWidget::enterEvent(QEnterEvent* event) {
  if (reactions_.pointer) reactions_.pointer(true);
  QWidget::enterEvent(event);
}

void ToggleWidget::leaveEvent(QEvent* event) {
  if (reactions_.pointer) reactions_.pointer(false);
  QWidget::leaveEvent(event);
}

AccessibleToggle::AccessibleToggle(ToggleWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

QString AccessibleToggle::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) {
    // A name set on the widget wins over the text it shows.
    const QString& own = Toggle().accessibleName();
    return own.isEmpty() ? Toggle().ShownText() : own;
  }
  return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleToggle::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.checkable = true;
  state.checked = Toggle().IsChecked();
  return state;
}

QStringList AccessibleToggle::actionNames() const {
  return QStringList(toggleAction()) + QAccessibleWidget::actionNames();
}

void AccessibleToggle::doAction(const QString& action) {
  if (action == toggleAction() || action == pressAction()) {
    Toggle().Activate();
  } else {
    QAccessibleWidget::doAction(action);
  }
}

}  // namespace qh::host
