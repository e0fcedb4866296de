#pragma once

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

// The font settings the program kept, run with XDG_CACHE_HOME=`cacheHome`.
inline QString KeptFontRendering(const QString& cacheHome) {
  return cacheHome + QStringLiteral("/quillharbor/font-rendering");
}

}  // namespace qh::host::testing
