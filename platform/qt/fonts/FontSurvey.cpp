/*
 * Walks the application fonts of a fontconfig configuration and records how it would draw them at
 * whole pixel sizes, together with a digest of what that depends on. SurveyFontRendering sends a
 * request through DecidedFor per face and size, merges equal neighbouring sizes into one run and
 * returns the runs with FontRenderingFingerprint's digest. The fonts have to be registered with
 * `config` before either is called, since both read its application set.
 */
#include "platform/qt/fonts/FontSurvey.h"

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QList>
#include <optional>
#include <utility>

#include "platform/qt/program/ProgramIdentity.h"

namespace qh::host {
namespace {

// The settings start at -1 and are overwritten only on a match, so a property absent from the
// pattern stays undecided rather than false.
FontRendering::Settings Decided(FcPattern* drawn) {
  FontRendering::Settings s;
  const auto boolean = [drawn](const char* name, int& into) {
    FcBool value = FcFalse;
    if (FcPatternGetBool(drawn, name, 0, &value) == FcResultMatch) into = value ? 1 : 0;
  };
  const auto integer = [drawn](const char* name, int& into) {
    int value = 0;
    if (FcPatternGetInteger(drawn, name, 0, &value) == FcResultMatch) into = value;
  };
  boolean(FC_HINTING, s.hinting);
  integer(FC_HINT_STYLE, s.hintStyle);
  boolean(FC_AUTOHINT, s.autohint);
  boolean(FC_ANTIALIAS, s.antialias);
  integer(FC_RGBA, s.rgba);
  integer(FC_LCD_FILTER, s.lcdFilter);
  return s;
}

// What `config` decides for `face` at `pixelSize`: the steps of a match that picked this face.
FontRendering::Settings DecidedFor(FcConfig* config, FcPattern* face, int pixelSize) {
  // The request carries the face's own family and file, so configuration rules that test either of
  // them take effect.
  FcPattern* asked = FcPatternCreate();
  FcChar8* value = nullptr;
  if (FcPatternGetString(face, FC_FAMILY, 0, &value) == FcResultMatch) {
    FcPatternAddString(asked, FC_FAMILY, value);
  }
  if (FcPatternGetString(face, FC_FILE, 0, &value) == FcResultMatch) {
    FcPatternAddString(asked, FC_FILE, value);
  }
  FcPatternAddDouble(asked, FC_PIXEL_SIZE, pixelSize);
  // Rules come before defaults: FcDefaultSubstitute fills only what is still missing, and called
  // first it would hide from the rules which properties the request left open.
  FcConfigSubstitute(config, asked, FcMatchPattern);
  FcDefaultSubstitute(asked);
  FontRendering::Settings settings;
  if (FcPattern* drawn = FcFontRenderPrepare(config, asked, face)) {
    settings = Decided(drawn);
    FcPatternDestroy(drawn);
  }
  FcPatternDestroy(asked);
  return settings;
}

// A face's weight in fontconfig's scale, kept as a double or, by older fontconfigs, an integer.
std::optional<double> WeightOf(FcPattern* face) {
  double weight = 0;
  if (FcPatternGetDouble(face, FC_WEIGHT, 0, &weight) == FcResultMatch) return weight;
  int whole = 0;
  if (FcPatternGetInteger(face, FC_WEIGHT, 0, &whole) == FcResultMatch) return whole;
  return std::nullopt;
}

}  // namespace

QByteArray FontRenderingFingerprint(FcConfig* config, const QByteArray& appFaces) {
  QCryptographicHash digest(QCryptographicHash::Sha256);
  digest.addData(QByteArray::number(FcGetVersion()));
  digest.addData("\n" + QByteArray::fromStdString(ProgramAndVersion()) + "\nfaces " + appFaces +
                 '\n');
  FcFontSet* faces = FcConfigGetFonts(config, FcSetApplication);
  for (int f = 0; faces != nullptr && f < faces->nfont; ++f) {
    FcChar8* family = nullptr;
    const std::optional<double> weight = WeightOf(faces->fonts[f]);
    if (FcPatternGetString(faces->fonts[f], FC_FAMILY, 0, &family) == FcResultMatch) {
      // A face with no weight is hashed as -1, while the survey leaves it out.
      digest.addData(QByteArray(reinterpret_cast<const char*>(family)) + '\t' +
                     QByteArray::number(weight.value_or(-1)) + '\n');
    }
  }
  for (const char* name :
       {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "HOME", "XDG_CONFIG_HOME"}) {
    // qgetenv gives an empty array for an unset variable, so unset and set to nothing hash alike.
    digest.addData(QByteArray(name) + '=' + qgetenv(name) + '\n');
  }
  QList<QByteArray> paths;
  FcStrList* files = FcConfigGetConfigFiles(config);
  while (FcChar8* file = FcStrListNext(files)) paths.append(reinterpret_cast<const char*>(file));
  // Ends the listing; the names were copied into `paths` as they came, so they outlive it.
  FcStrListDone(files);
  // Files the user may add later, which the loaded list cannot name.
  const QByteArray home = qgetenv("HOME");
  QByteArray userConfig = qgetenv("XDG_CONFIG_HOME");
  if (userConfig.isEmpty()) userConfig = home + "/.config";
  paths << userConfig + "/fontconfig/fonts.conf" << userConfig + "/fontconfig/conf.d"
        << home + "/.fonts.conf" << home + "/.fonts.conf.d";
  for (const QByteArray& path : paths) {
    struct stat info{};
    const bool there = ::stat(path.constData(), &info) == 0;
    // Contents are not read: a changed file shows by its size, time or inode, and a missing one by
    // a dash, which creating it replaces.
    digest.addData(path + '\t' +
                   (there ? QByteArray::number(qint64(info.st_size)) + '\t' +
                                QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.' +
                                QByteArray::number(qint64(info.st_mtim.tv_nsec)) + '\t' +
                                QByteArray::number(quint64(info.st_ino))
                          : QByteArray("-")) +
                   '\n');
  }
  return digest.result().toHex();
}

FontRendering SurveyFontRendering(FcConfig* config, const QByteArray& appFaces) {
  std::vector<FontRendering::Run> runs;
  FcFontSet* faces = FcConfigGetFonts(config, FcSetApplication);
  for (int f = 0; faces != nullptr && f < faces->nfont; ++f) {
    FcPattern* face = faces->fonts[f];
    FcChar8* family = nullptr;
    const std::optional<double> weight = WeightOf(face);
    // The rules made from a run test both family and weight, so a face lacking one of them gets no
    // run.
    if (FcPatternGetString(face, FC_FAMILY, 0, &family) != FcResultMatch || !weight) continue;
    for (int size = 1; size <= FontRendering::kMaxPixelSize; ++size) {
      const FontRendering::Settings settings = DecidedFor(config, face, size);
      // Each face's first size starts its first run; a size deciding as the one before it
      // lengthens that one.
      if (size > 1 && runs.back().settings == settings) {
        // Size 1 has pushed a run for this face, so back() exists and does not belong to the face
        // before.
        runs.back().toSize = size;
      } else {
        // The family is copied into the run, as the string stays the pattern's own.
        runs.push_back({reinterpret_cast<const char*>(family), *weight, size, size, settings});
      }
    }
  }
  return FontRendering(FontRenderingFingerprint(config, appFaces), std::move(runs));
}

}  // namespace qh::host
