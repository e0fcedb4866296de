#include "tests/platform/PageComparison.h"

#include <algorithm>
#include <array>

namespace qh::host::testing {

namespace {

using Channels = std::array<int, 4>;

Channels ChannelsOf(QRgb c) {
  return {qRed(c), qGreen(c), qBlue(c), qAlpha(c)};
}

// Whether `colour` lies, in every channel, between the least and the most that channel takes
// in the 3x3 pixels of `picture` around (x, y), or beyond them by at most half the widest of
// those ranges: a line thinner than a pixel, drawn half a pixel elsewhere, spreads its ink
// over two pixels and loses up to half its peak. Where the pixels around are one colour,
// nothing may differ.
bool AmongNeighbours(QRgb colour, const QImage& picture, int x, int y) {
  Channels least{255, 255, 255, 255};
  Channels most{0, 0, 0, 0};
  for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, picture.height() - 1); ++ny) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(ny));
    for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, picture.width() - 1); ++nx) {
      const Channels c = ChannelsOf(row[nx]);
      for (std::size_t i = 0; i < c.size(); ++i) {
        least[i] = std::min(least[i], c[i]);
        most[i] = std::max(most[i], c[i]);
      }
    }
  }
  int spread = 0;
  for (std::size_t i = 0; i < least.size(); ++i) spread = std::max(spread, most[i] - least[i]);
  const int slack = (spread + 1) / 2;
  const Channels c = ChannelsOf(colour);
  for (std::size_t i = 0; i < c.size(); ++i) {
    if (c[i] < least[i] - slack || c[i] > most[i] + slack) return false;
  }
  return true;
}

}  // namespace

PageDifference DifferenceBetween(const QImage& page, const QImage& reference) {
  if (page.size() != reference.size()) {
    const QRect all = QRect(QPoint(), page.size()) | QRect(QPoint(), reference.size());
    return {all.width() * all.height(), all};
  }
  const QImage a = page.convertToFormat(QImage::Format_ARGB32);
  const QImage b = reference.convertToFormat(QImage::Format_ARGB32);
  PageDifference difference;
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      if (rowA[x] == rowB[x]) continue;
      if (AmongNeighbours(rowA[x], b, x, y) && AmongNeighbours(rowB[x], a, x, y)) continue;
      ++difference.pixels;
      difference.bounds |= QRect(x, y, 1, 1);
    }
  }
  return difference;
}

::testing::AssertionResult LooksLike(const QImage& page, const QImage& reference,
                                     const std::string& referenceName) {
  if (page.isNull()) return ::testing::AssertionFailure() << "no page to compare";
  if (reference.isNull()) {
    return ::testing::AssertionFailure() << "cannot read " << referenceName;
  }
  if (page.size() != reference.size()) {
    return ::testing::AssertionFailure()
           << "the page is " << page.width() << "x" << page.height() << ", " << referenceName << " "
           << reference.width() << "x" << reference.height();
  }
  const PageDifference d = DifferenceBetween(page, reference);
  if (d.pixels == 0) return ::testing::AssertionSuccess();
  const QRect& r = d.bounds;
  return ::testing::AssertionFailure()
         << d.pixels << " pixels differ from " << referenceName << ", within " << r.width() << "x"
         << r.height() << " at (" << r.x() << ", " << r.y() << ")";
}

QImage PageIn(const QString& file) {
  return QImage(file).convertToFormat(QImage::Format_ARGB32);
}

::testing::AssertionResult IsTheReferencePage(const QString& file, const QString& appearance) {
  const std::string name = "tests/platform/references/welcome-" + appearance.toStdString() + ".png";
  const QImage reference =
      PageIn(QStringLiteral(QUILLHARBOR_REFERENCES "/welcome-%1.png").arg(appearance));
  ::testing::AssertionResult same = LooksLike(PageIn(file), reference, name);
  if (!same) {
    same << " (after a deliberate change of the look, scripts/update-references makes new "
            "reference pictures)";
  }
  return same;
}

}  // namespace qh::host::testing
