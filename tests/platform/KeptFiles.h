#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

// What the program's tests compare its pages with, and where it keeps files between runs.
namespace qh::host::testing {

// A screenshot, in one format for comparing.
inline QImage PageIn(const QString& file) {
  return QImage(file).convertToFormat(QImage::Format_ARGB32);
}

// The page after three taps in `appearance` ("light" or "dark"), as it must look.
inline QImage ReferencePage(const QString& appearance) {
  return PageIn(QStringLiteral(QUILLHARBOR_DOCS "/welcome-%1.png").arg(appearance));
}

// Whether the screenshot at `file` is the reference page, to the pixel; says how to make new
// reference pictures when it is not.
inline ::testing::AssertionResult IsTheReferencePage(const QString& file,
                                                     const QString& appearance) {
  const QImage page = PageIn(file);
  if (!page.isNull() && page == ReferencePage(appearance)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << (page.isNull() ? "no page was saved" : "the page no longer matches") << " docs/welcome-"
         << appearance.toStdString()
         << ".png (after a deliberate change of the look, scripts/update-references makes new "
            "reference pictures)";
}

// The font settings the program kept, run with XDG_CACHE_HOME=`cacheHome`.
inline QString KeptFontRendering(const QString& cacheHome) {
  return cacheHome + QStringLiteral("/quillharbor/font-rendering");
}

}  // namespace qh::host::testing
