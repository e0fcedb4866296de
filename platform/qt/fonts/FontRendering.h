#pragma once

#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

namespace qh::host {

// How the system's font configuration says the app's faces are drawn, for each whole pixel
// size up to kMaxPixelSize: the settings Qt reads when it makes a face's engine. Kept between
// runs, it lets a start draw its first frame under a configuration of the app's fonts only and
// look exactly as under the system's.
class FontRendering {
 public:
  static constexpr int kMaxPixelSize = 128;

  // What fontconfig decides for one face at one size; -1 where it decides nothing.
  struct Settings {
    int hinting = -1;
    int hintStyle = -1;
    int autohint = -1;
    int antialias = -1;
    int rgba = -1;
    int lcdFilter = -1;
    bool operator==(const Settings&) const = default;
  };
  // One face (its first family name and its weight, in fontconfig's scale) over a run of
  // pixel sizes with the same settings.
  struct Run {
    std::string family;
    double weight = 0;
    int fromSize = 1;
    int toSize = 1;
    Settings settings;
    bool operator==(const Run&) const = default;
  };

  // The settings `config` gives each of its application fonts (some 16 ms on a Debian
  // desktop: a substitution and a preparation per face and size), with its fingerprint.
  // `appFaces`: a digest of the application fonts' files.
  static FontRendering Of(FcConfig* config, const QByteArray& appFaces = {});
  // What the settings depend on, short of parsing the configuration: on the system's side
  // fontconfig's version, the environment it reads, and the name, size and time of every file
  // and folder it loaded and of the user's usual configuration files, there or not; on the
  // program's, its version and its faces (each one's family and weight, and `appFaces`).
  static QByteArray Fingerprint(FcConfig* config, const QByteArray& appFaces = {});
  // Parses what Text() wrote; empty when `text` is anything else.
  static std::optional<FontRendering> Parse(const QByteArray& text);

  QByteArray Text() const;
  // A fontconfig configuration whose rules give the app's faces these settings, and which
  // names no folder of fonts: the app registers its own.
  QByteArray Rules() const;

  bool IsEmpty() const { return runs_.empty(); }
  const std::vector<Run>& Runs() const { return runs_; }
  const QByteArray& FingerprintOf() const { return fingerprint_; }
  // The same settings, whatever the fingerprints.
  bool DrawsAs(const FontRendering& other) const { return runs_ == other.runs_; }

 private:
  QByteArray fingerprint_;
  std::vector<Run> runs_;
};

}  // namespace qh::host
