#pragma once

#include <memory>
#include <string>

#include "platform/qt/fonts/FontRendering.h"
#include "platform/qt/program/CacheFolder.h"

namespace qh::host {

// Loads the system's and the user's font configuration, and the fonts they name, the way
// fontconfig's own start does, minus one step: that start also parses every template in the
// shared conf.avail folder, only to keep their descriptions for configuration tools. On a
// Debian desktop that is a third of fontconfig's start. Afterwards fontconfig's start is a
// no-op when Qt first asks for fonts. Call it before the first font is used; when anything
// here fails, nothing is set (and false is returned) and fontconfig starts as usual.
bool LoadFontConfiguration();

// Checks the configuration file fontconfig starts from (FONTCONFIG_FILE, else its fonts.conf)
// as the program checks any file from outside: a regular file of at most 1 MiB, opened without
// waiting. Throws std::runtime_error with one line naming it otherwise (a FIFO would hold the
// start forever, /dev/zero would fill the memory).
void CheckFontConfigurationFile();

// Fontconfig's start, split around the first frame. The system's configuration is a few dozen
// XML files, and parsing them is most of what fontconfig costs a start; the first frame needs
// none of it when the app knows how the system draws its own faces. So a start whose kept file
// holds that (FontRendering, written by an earlier run) draws its first frame under a
// configuration of the app's fonts only with those settings as rules, and loads the system's
// configuration right after; a start without it loads the system's configuration first, as
// usual. Either way, how the system draws the app's faces is kept for the next start.
class FontConfigurationStart {
 public:
  // What is kept goes to the file `name` in `folder`; with no folder nothing is kept, and
  // every start loads the system's configuration first.
  FontConfigurationStart(std::shared_ptr<const CacheFolder> folder, std::string name)
      : folder_(std::move(folder)), name_(std::move(name)) {}

  // Before the first font is used.
  void Begin();
  // The application fonts' fingerprint (FontRegistry::Fingerprint), once they are registered:
  // settings kept for other faces (a new version's fonts, a changed font file) are surveyed
  // again.
  void SetAppFaces(QByteArray fingerprint) { appFaces_ = std::move(fingerprint); }
  // Whether the first frame is drawn with the app's fonts only.
  bool AppFontsFirst() const { return appFontsFirst_; }
  // Loads the system's configuration if Begin did not (the app's fonts must then be
  // registered again, as fontconfig's current configuration is a new one).
  void LoadSystem();
  // How the current configuration draws the registered app fonts is kept for the next start,
  // when what it depends on changed since it was kept (a survey of some 16 ms, skipped where
  // nothing could be kept). Returns whether it differs from what the first frame was drawn
  // with (only ever with the app's fonts first, and only when the system's configuration
  // changed since): the page must then be laid out again.
  bool Keep();

 private:
  std::shared_ptr<const CacheFolder> folder_;
  std::string name_;
  QByteArray appFaces_;
  FontRendering kept_;
  bool appFontsFirst_ = false;
};

}  // namespace qh::host
