/*
 * Scans a mask row by row for the fully inked pixel closest to its centre, counting horizontal
 * plus vertical steps.
 */
#include "platform/qt/views/ControlWidget.h"

#include <QImage>

namespace qh::host {

std::optional<QPoint> NearestFullInk(const QImage& mask) {
  const QPoint middle = mask.rect().center();
  std::optional<QPoint> nearest;
  int best = 0;
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      if (qRed(mask.pixel(x, y)) != 255) continue;
      const int distance = (QPoint(x, y) - middle).manhattanLength();
      // On a tie the pixel found first stays, so the upper one wins, then the left one.
      if (!nearest || distance < best) {
        nearest = QPoint(x, y);
        best = distance;
      }
    }
  }
  return nearest;
}

}  // namespace qh::host
