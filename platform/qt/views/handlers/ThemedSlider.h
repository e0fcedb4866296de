#pragma once

#include <QColor>
#include <functional>

#include "platform/qt/views/handlers/RangeControl.h"

namespace qh::host {

// A slider drawn from the theme's colours: a track filled up to the value in one colour and
// beyond it in another, and a round thumb at the value. The reader drags the thumb (or presses
// anywhere on the track), or steps with the arrow keys, Page Up and Page Down, Home and End;
// what they ask for goes to the element, which says where the value ends up.
class ThemedSlider final : public RangeControl {
 public:
  struct Look {
    QColor minimumTrack, maximumTrack, thumb;
    friend bool operator==(const Look&, const Look&) = default;
  };
  // What the reader asks for: a position on the range (0 to 1), or a step by a fraction of it.
  struct Reader {
    std::function<void(double)> moveTo;
    std::function<void(double)> stepBy;
    std::function<void(double)> setValue;  // a value assistive technology sets
  };

  ThemedSlider(Reader reader, QWidget* parent);

  // Where the thumb stands, from 0 at the minimum to 1 at the maximum.
  void SetFraction(double fraction);
  void SetLook(const Look& look);
  // The thumb's centre in the widget: where it is, and where it is at `fraction`.
  QPointF ThumbCentre() const { return ThumbCentreAt(fraction_); }
  QPointF ThumbCentreAt(double fraction) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  std::optional<QPoint> PartPoint(const ui::BindableProperty& property) const override;
  void SetFromAssistiveTechnology(double value) override { reader_.setValue(value); }

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  double FractionAt(double x) const;
  double TrackStart() const;
  double TrackEnd() const;

  Reader reader_;
  Look look_;
  double fraction_ = 0;
  bool dragging_ = false;
  bool focusVisible_ = false;  // the keyboard brought the focus, or has been used since
};

}  // namespace qh::host
