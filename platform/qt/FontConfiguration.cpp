#include "platform/qt/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

namespace qh::host {
namespace {

// Fontconfig adds default cache folders, with a warning, to a configuration that names none;
// such a machine is left to fontconfig's own start.
bool NamesCacheFolders(FcConfig* config) {
  FcStrList* folders = FcConfigGetCacheDirs(config);
  if (folders == nullptr) return false;
  const bool any = FcStrListNext(folders) != nullptr;
  FcStrListDone(folders);
  return any;
}

}  // namespace

void LoadFontConfiguration() {
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return;
  // The same files fontconfig reads: FONTCONFIG_FILE or the system's fonts.conf, which
  // includes conf.d and the user's configuration.
  if (FcConfigParseAndLoad(config, nullptr, FcTrue) && NamesCacheFolders(config) &&
      FcConfigBuildFonts(config)) {
    FcConfigSetCurrent(config);  // takes its own reference
  }
  FcConfigDestroy(config);
}

}  // namespace qh::host
