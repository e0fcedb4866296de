#pragma once

#include <QByteArray>
#include <string>
#include <utility>
#include <vector>

namespace qh::host {

// How the system's font configuration says the app's faces are drawn, for each whole pixel
// size up to kMaxPixelSize: the settings Qt reads when it makes a face's engine. Kept between
// runs, it lets a start draw its first frame under a configuration of the app's fonts only and
// look exactly as under the system's. Surveyed in FontSurvey, kept in KeptFontRendering, given
// back to fontconfig by FontRenderingRules.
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

  FontRendering() = default;
  FontRendering(QByteArray fingerprint, std::vector<Run> runs)
      : fingerprint_(std::move(fingerprint)), runs_(std::move(runs)) {}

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
