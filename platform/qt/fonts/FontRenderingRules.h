#pragma once

#include <QByteArray>

#include "platform/qt/fonts/FontRendering.h"

namespace qh::host {

// A fontconfig configuration whose rules give the app's faces `rendering`'s settings, and
// which names no folder of fonts: the app registers its own.
QByteArray FontRenderingRules(const FontRendering& rendering);

}  // namespace qh::host
