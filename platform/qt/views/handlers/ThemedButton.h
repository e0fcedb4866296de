#pragma once

#include <QColor>
#include <QMargins>
#include <QPushButton>
#include <QStaticText>
#include <functional>

#include "platform/qt/views/ControlWidget.h"
#include "platform/qt/views/KeyboardFocus.h"

namespace qh::host {

// A push button drawn from the theme's values by a small paint of its own: a rounded fill, an
// optional border and the caption. A Qt style sheet would do the same at many times the cost
// of every press, release and caption change. It tells its owner where the pointer is.
//
// The caption is kept here, not as QAbstractButton's text: Qt 6.4's AT-SPI bridge reports a
// text change as a name change whose value is an object reference instead of the name, which
// Orca cannot speak (and then takes every later change for no change). The button's accessible
// interface (AccessibleButton) names it by its caption, and a caption change tells assistive
// technology of the new name as text.
class ThemedButton final : public QPushButton, public ControlWidget {
 public:
  struct Look {
    QColor background, text;
    int borderWidth = 0;
    int cornerRadius = 0;
    QMargins padding;
    friend bool operator==(const Look&, const Look&) = default;
  };

  // `pointer` hears true when the pointer comes over the button, false when it leaves.
  ThemedButton(std::function<void(bool)> pointer, QWidget* parent);

  const QString& Caption() const { return caption_; }
  // A new caption asks for a new layout only when the button's width follows its caption (it
  // does not fill its column): a count that ticks on a long page repaints one button instead
  // of laying the page out again.
  void SetCaption(const QString& caption);
  void SetLook(const Look& look);
  // Whether the column gives the button its width (it fills it) rather than its caption.
  void SetFillsWidth(bool fills);

  QAccessibleInterface* MakeAccessible() override;
  // The fill beside the caption, and a pixel the caption's ink covers whole.
  std::optional<QPoint> PartPoint(const ui::BindableProperty& property) const override;

  QSize sizeHint() const override;
  // The caption is elided rather than clipped when the page is narrower than it.
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QColor PressedFill() const;
  void PaintFace(QPainter& painter, const QColor& fill) const;
  void PaintFocusRing(QPainter& painter) const;
  void PaintCaption(QPainter& painter, const QColor& ink) const;

  std::function<void(bool)> pointer_;
  QString caption_;
  Look look_;
  mutable QStaticText shapedCaption_;  // shaped on the paint that needs it
  mutable QFont shapedFont_;
  bool tracking_ = false;  // a left press began on the button
  KeyboardFocus keyboardFocus_;
  bool fillsWidth_ = true;
  bool widthHintStale_ = false;  // a caption's width the layout has not been asked about
};

}  // namespace qh::host
