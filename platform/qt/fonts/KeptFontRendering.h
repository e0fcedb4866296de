#pragma once

#include <QByteArray>
#include <optional>

#include "platform/qt/fonts/FontRendering.h"

namespace qh::host {

// The file a run keeps its font rendering in for the next: a header line, the fingerprint,
// then one tab-separated line per run.
QByteArray KeptFontRenderingText(const FontRendering& rendering);
// Reads what KeptFontRenderingText wrote; empty when `text` is anything else, so that a file
// changed by hand, cut short or grown is never believed.
std::optional<FontRendering> ReadKeptFontRendering(const QByteArray& text);

}  // namespace qh::host
