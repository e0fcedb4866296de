#pragma once

#include <QColor>

#include "platform/qt/views/handlers/RangeControl.h"

namespace qh::host {

// A progress bar drawn from the theme: a bar filled from the start to the progress in the
// theme's colour, over the rest of the bar in that colour faded (the theme gives the bar's
// colour alone).
class ThemedProgressBar final : public RangeControl {
 public:
  explicit ThemedProgressBar(QWidget* parent);

  // How much is done, from 0 to 1, and the colour it is drawn in.
  void SetProgress(double progress, const QColor& colour);
  // The rest of the bar: the progress's colour at a quarter of its opacity.
  static QColor TrackColour(const QColor& progress);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  std::optional<QPoint> PartPoint(const ui::BindableProperty& property) const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QRectF Bar() const;
  double FillEnd() const;

  double progress_ = 0;
  QColor colour_;
};

}  // namespace qh::host
