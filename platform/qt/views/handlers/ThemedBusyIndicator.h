#pragma once

#include <QColor>
#include <QVariantAnimation>

#include "platform/qt/views/handlers/ThemedControl.h"

namespace qh::host {

// A busy indicator drawn from the theme: three dots on a circle, turning while it runs. It
// turns only while it runs, is shown, and the reader has not asked for reduced motion (then
// the dots stand still); stopped, it draws nothing. Assistive technology reads it as a
// progress bar with no value, busy while it runs.
class ThemedBusyIndicator final : public ThemedControl {
 public:
  explicit ThemedBusyIndicator(QWidget* parent);

  void SetRunning(bool running);
  bool Running() const { return running_; }
  void SetColour(const QColor& colour);
  // Whether the dots are turning now.
  bool Turning() const;
  // How far the dots have turned, in degrees.
  double Angle() const { return angle_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  QAccessibleInterface* MakeAccessible() override;
  std::optional<QPoint> PartPoint(const ui::BindableProperty& property) const override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QPointF DotCentre(int dot) const;
  // Starts or stops the turning as running, shown and the reader's preference say.
  void FollowState();

  QVariantAnimation turn_;
  QColor colour_;
  double angle_ = 0;
  bool running_ = false;
};

}  // namespace qh::host
