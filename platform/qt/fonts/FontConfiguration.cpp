#include "platform/qt/fonts/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

#include <exception>
#include <string>

#include "platform/qt/fonts/FontRenderingRules.h"
#include "platform/qt/fonts/FontSurvey.h"
#include "platform/qt/fonts/KeptFontRendering.h"
#include "platform/qt/program/Files.h"
#include "platform/qt/program/Quoted.h"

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

void CheckFontConfigurationFile() {
  constexpr std::int64_t kMaxConfigurationBytes = 1024 * 1024;
  // Asked of a configuration of our own: the current one would be loaded to answer.
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return;
  FcChar8* file = FcConfigGetFilename(config, nullptr);
  FcConfigDestroy(config);
  if (file == nullptr) {
    const QByteArray named = qgetenv("FONTCONFIG_FILE");
    if (named.isEmpty()) return;  // none at all: fontconfig starts with its defaults
    throw std::runtime_error("the font configuration FONTCONFIG_FILE " +
                             Quoted(named.toStdString()) + " is not there");
  }
  const std::string path = reinterpret_cast<const char*>(file);
  FcStrFree(file);
  ReadRegularFile(path, "the font configuration", kMaxConfigurationBytes);
}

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
  if (folder_) {
    try {
      if (auto kept = ReadKeptFontRendering(
              folder_->Read(name_, "the kept font rendering", kMaxKeptBytes))) {
        kept_ = std::move(*kept);
      }
    } catch (const std::exception&) {
      // Missing, a link, not a regular file or too large: the system's configuration it is.
    }
  }
  if (!kept_.IsEmpty()) {
    FcConfig* config = FcConfigCreate();
    const QByteArray rules = FontRenderingRules(kept_);
    // With complaints on, a failure is a failure (with them off fontconfig reports success
    // whatever it met): the kept file is then spoilt, and the system's configuration makes a
    // new one after the first frame.
    if (config != nullptr &&
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules.constData()),
                                       FcTrue) &&
        FcConfigSetCurrent(config)) {
      appFontsFirst_ = true;
    }
    if (config != nullptr) FcConfigDestroy(config);
    if (appFontsFirst_) return;
    kept_ = FontRendering();
  }
  LoadFontConfiguration();
}

void FontConfigurationStart::LoadSystem() {
  // Where the quicker load fails, fontconfig's own replaces the app's fonts-only one.
  if (appFontsFirst_ && !LoadFontConfiguration()) FcInitReinitialize();
}

bool FontConfigurationStart::Keep() {
  if (!folder_) return false;
  folder_->RemoveLeftovers();
  FcConfig* config = FcConfigGetCurrent();
  // The usual start: nothing the settings depend on has changed, and surveying them again
  // is skipped.
  if (!kept_.IsEmpty() && FontRenderingFingerprint(config, appFaces_) == kept_.FingerprintOf()) {
    return false;
  }
  // A start that drew with kept settings checks them whatever happens; any other surveys
  // only what it can keep, in a folder it can write in.
  const bool keepable = folder_->CanWrite();
  if (!appFontsFirst_ && !keepable) return false;
  const FontRendering now = SurveyFontRendering(config, appFaces_);
  if (now.IsEmpty()) return false;
  const bool changed = appFontsFirst_ && !now.DrawsAs(kept_);
  kept_ = now;
  try {
    if (keepable) folder_->Write(name_, KeptFontRenderingText(now));
  } catch (const std::exception&) {
    // Not kept: the next start loads the system's configuration first.
  }
  return changed;
}

}  // namespace qh::host
