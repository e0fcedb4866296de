// The font settings a start keeps in the user's cache, read back. What the parser takes must
// write back as it was, and its rules must load in fontconfig with its complaints on.
#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "platform/qt/fonts/FontRendering.h"
#include "platform/qt/fonts/FontRenderingRules.h"
#include "platform/qt/fonts/KeptFontRendering.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto read = qh::host::ReadKeptFontRendering(text);
  if (!read) return 0;
  const auto again = qh::host::ReadKeptFontRendering(qh::host::KeptFontRenderingText(*read));
  if (!again || !again->DrawsAs(*read) || again->FingerprintOf() != read->FingerprintOf()) {
    __builtin_trap();
  }
  FcConfig* config = FcConfigCreate();
  const QByteArray rules = qh::host::FontRenderingRules(*read);
  const bool loaded = FcConfigParseAndLoadFromMemory(
      config, reinterpret_cast<const FcChar8*>(rules.constData()), FcTrue);
  FcConfigDestroy(config);
  if (!loaded) __builtin_trap();
  return 0;
}
