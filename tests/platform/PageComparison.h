#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <string>

// How the pixel tests compare a page with its reference picture. Two renderers of the same
// page (Qt's SVG and raster engines change between releases) blend the edges of shapes and
// glyphs a little differently; nothing else may differ. A pixel that differs is taken for such
// a blend when its colour lies, channel by channel, among the colours around the same pixel of
// the reference (or beyond them by at most half their widest range), and the reference's among
// those around it on the page: an edge drawn a fraction of a pixel elsewhere. A changed colour
// where the page is one colour, a part moved or resized by more than a pixel, and a different
// text put colours where the other picture has none near. A part moved by one whole pixel
// passes, as a renderer rounding a position the other way would; so may a small text's colour,
// whose glyphs are all edges (the window tests check the theme's colours themselves).
namespace qh::host::testing {

// The pixels of a page that differ from its reference beyond a blend of their edges.
struct PageDifference {
  int pixels = 0;
  QRect bounds;  // the smallest rectangle holding all of them
};

PageDifference DifferenceBetween(const QImage& page, const QImage& reference);

// Whether `page` is `reference` but for the blend of edges; names `referenceName`, and the
// count and place of the pixels that differ, when it is not.
::testing::AssertionResult LooksLike(const QImage& page, const QImage& reference,
                                     const std::string& referenceName);

// A picture from a file, in the one format the comparison reads; null when it is not one.
QImage PageIn(const QString& file);

// Whether the screenshot at `file` is the page after three taps in `appearance` ("light" or
// "dark") as the reference pictures kept beside these tests show it; says how to make new
// reference pictures when it is not. Only the tests about the page's pixels compare with them.
::testing::AssertionResult IsTheReferencePage(const QString& file, const QString& appearance);

}  // namespace qh::host::testing
