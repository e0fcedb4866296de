#pragma once

#include <QString>

// Where the program keeps files between runs.
namespace qh::host::testing {

// The font settings the program kept, run with XDG_CACHE_HOME=`cacheHome`.
inline QString KeptFontRendering(const QString& cacheHome) {
  return cacheHome + QStringLiteral("/quillharbor/font-rendering");
}

}  // namespace qh::host::testing
