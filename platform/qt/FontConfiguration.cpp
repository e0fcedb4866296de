#include "platform/qt/FontConfiguration.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>

#include "platform/qt/Files.h"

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

// The kept file is small: a few runs of sizes per face.
constexpr std::int64_t kMaxKeptBytes = 64 * 1024;

}  // namespace

bool LoadFontConfiguration() {
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return false;
  // The same files fontconfig reads: FONTCONFIG_FILE or the system's fonts.conf, which
  // includes conf.d and the user's configuration.
  const bool loaded = FcConfigParseAndLoad(config, nullptr, FcTrue) && NamesCacheFolders(config) &&
                      FcConfigBuildFonts(config) &&
                      FcConfigSetCurrent(config);  // takes its own reference
  FcConfigDestroy(config);
  return loaded;
}

void FontConfigurationStart::Begin() {
  if (!keptFile_.empty()) {
    try {
      if (auto kept = FontRendering::Parse(
              ReadRegularFile(keptFile_, "the kept font rendering", kMaxKeptBytes))) {
        kept_ = std::move(*kept);
      }
    } catch (const std::exception&) {
      // Missing, not a regular file or too large: the system's configuration it is.
    }
  }
  if (!kept_.IsEmpty()) {
    FcConfig* config = FcConfigCreate();
    const QByteArray rules = kept_.Rules();
    if (config != nullptr &&
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules.constData()),
                                       FcFalse) &&
        FcConfigSetCurrent(config)) {
      appFontsFirst_ = true;
    }
    if (config != nullptr) FcConfigDestroy(config);
    if (appFontsFirst_) return;
  }
  LoadFontConfiguration();
}

void FontConfigurationStart::LoadSystem() {
  // Where the quicker load fails, fontconfig's own replaces the app's fonts-only one.
  if (appFontsFirst_ && !LoadFontConfiguration()) FcInitReinitialize();
}

bool FontConfigurationStart::Keep() {
  if (keptFile_.empty()) return false;
  FcConfig* config = FcConfigGetCurrent();
  // The usual start: nothing the settings depend on has changed, and surveying them again
  // is skipped.
  if (!kept_.IsEmpty() && FontRendering::Fingerprint(config) == kept_.FingerprintOf()) {
    return false;
  }
  // A start that drew with kept settings checks them whatever happens; any other surveys
  // only what it can keep: in a folder it can write in, with no directory or device in the
  // file's place.
  const QFileInfo file(QFile::decodeName(QByteArray::fromStdString(keptFile_)));
  const bool keepable = QDir().mkpath(file.path()) &&
                        ::access(QFile::encodeName(file.path()).constData(), W_OK) == 0 &&
                        (!file.exists() || file.isFile());
  if (!appFontsFirst_ && !keepable) return false;
  const FontRendering now = FontRendering::Of(config);
  if (now.IsEmpty()) return false;
  const bool changed = appFontsFirst_ && !now.DrawsAs(kept_);
  kept_ = now;
  try {
    if (keepable) WriteFileAtomically(keptFile_, now.Text());
  } catch (const std::exception&) {
    // Not kept: the next start loads the system's configuration first.
  }
  return changed;
}

}  // namespace qh::host
