/*
 * Works out which drawing settings a fontconfig configuration decides for application faces at
 * whole pixel sizes, and carries the answer as text and as fontconfig rules. Of asks DecidedFor
 * size by size and folds equal neighbours into runs; Text writes the runs under a fingerprint,
 * Parse takes back only text of that shape, and Rules turns each run into one match block.
 * Fingerprint hashes what the answer depends on, so a kept answer can be checked without asking
 * again. A setting of -1 means undecided throughout.
 */
#include "platform/qt/fonts/FontRendering.h"

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QList>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace qh::host {
namespace {

// Parse wants this line exactly, so a change to the layout needs a new header, or texts of the
// former layout could be misread.
constexpr char kHeader[] = "quillharbor font rendering 1";
// The fields of a run's line, after the family and the weight.
constexpr int kNumbers = 8;

FontRendering::Settings Decided(FcPattern* drawn) {
  FontRendering::Settings s;
  // A property the pattern lacks, or holds with another type, leaves `into` at -1, which keeps
  // undecided apart from false and 0.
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
  FcPattern* asked = FcPatternCreate();
  FcChar8* value = nullptr;
  if (FcPatternGetString(face, FC_FAMILY, 0, &value) == FcResultMatch) {
    FcPatternAddString(asked, FC_FAMILY, value);
  }
  if (FcPatternGetString(face, FC_FILE, 0, &value) == FcResultMatch) {
    FcPatternAddString(asked, FC_FILE, value);
  }
  FcPatternAddDouble(asked, FC_PIXEL_SIZE, pixelSize);
  // The order matters: the configuration's rules see only what was asked, and the defaults then
  // fill what is still absent. Defaults put in first would look to the rules like part of the
  // request.
  FcConfigSubstitute(config, asked, FcMatchPattern);
  FcDefaultSubstitute(asked);
  FontRendering::Settings settings;
  // Preparing merges the request with the face and applies the rules for target "font", so the
  // settings are read from this new pattern, not from `asked`. Without a pattern, all of them stay
  // -1.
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

QByteArray Escaped(const std::string& text) {
  return QString::fromStdString(text).toHtmlEscaped().toUtf8();
}

// Text the rules can carry as it is: UTF-8 of characters XML allows, no control characters.
bool IsXmlText(const QByteArray& text) {
  if (text.isEmpty() || !QUtf8StringView(text).isValidUtf8()) return false;
  // Checked as whole code points: in UTF-16 a character above 0xffff is two surrogates, and each
  // would fall in the refused gap between 0xd7ff and 0xe000.
  const QList<uint> characters = QString::fromUtf8(text).toUcs4();
  return std::all_of(characters.begin(), characters.end(), [](uint c) {
    return (c >= 0x20 && c < 0x7f) || (c >= 0xa0 && c <= 0xd7ff) || (c >= 0xe000 && c <= 0xfffd) ||
           (c >= 0x10000 && c <= 0x10ffff);
  });
}

bool InRange(int value, int low, int high) {
  return value >= low && value <= high;
}

}  // namespace

QByteArray FontRendering::Fingerprint(FcConfig* config, const QByteArray& appFaces) {
  QCryptographicHash digest(QCryptographicHash::Sha256);
  digest.addData(QByteArray::number(FcGetVersion()));
  digest.addData("\nquillharbor " QUILLHARBOR_VERSION "\nfaces " + appFaces + '\n');
  // The set belongs to `config`, so it is not freed here, and it is null when there are no
  // application fonts.
  FcFontSet* faces = FcConfigGetFonts(config, FcSetApplication);
  for (int f = 0; faces != nullptr && f < faces->nfont; ++f) {
    FcChar8* family = nullptr;
    const std::optional<double> weight = WeightOf(faces->fonts[f]);
    if (FcPatternGetString(faces->fonts[f], FC_FAMILY, 0, &family) == FcResultMatch) {
      // A face without a weight still counts here, as -1, though Of passes over it.
      digest.addData(QByteArray(reinterpret_cast<const char*>(family)) + '\t' +
                     QByteArray::number(weight.value_or(-1)) + '\n');
    }
  }
  for (const char* name :
       {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "HOME", "XDG_CONFIG_HOME"}) {
    digest.addData(QByteArray(name) + '=' + qgetenv(name) + '\n');
  }
  QList<QByteArray> paths;
  FcStrList* files = FcConfigGetConfigFiles(config);
  while (FcChar8* file = FcStrListNext(files)) paths.append(reinterpret_cast<const char*>(file));
  FcStrListDone(files);
  // Files the user may add later, which the loaded list cannot name.
  const QByteArray home = qgetenv("HOME");
  QByteArray userConfig = qgetenv("XDG_CONFIG_HOME");
  if (userConfig.isEmpty()) userConfig = home + "/.config";
  paths << userConfig + "/fontconfig/fonts.conf" << userConfig + "/fontconfig/conf.d"
        << home + "/.fonts.conf" << home + "/.fonts.conf.d";
  for (const QByteArray& path : paths) {
    struct stat info {};
    const bool there = ::stat(path.constData(), &info) == 0;
    // A missing path adds a dash, so creating it later changes the digest. The time shows an edit
    // that keeps the size, the inode a file swapped in by renaming; a folder's time moves when an
    // entry is added or removed.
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

FontRendering FontRendering::Of(FcConfig* config, const QByteArray& appFaces) {
  FontRendering rendering;
  rendering.fingerprint_ = Fingerprint(config, appFaces);
  FcFontSet* faces = FcConfigGetFonts(config, FcSetApplication);
  for (int f = 0; faces != nullptr && f < faces->nfont; ++f) {
    FcPattern* face = faces->fonts[f];
    FcChar8* family = nullptr;
    const std::optional<double> weight = WeightOf(face);
    // Rules tells faces apart by family and weight, so a face lacking either could not be
    // addressed.
    if (FcPatternGetString(face, FC_FAMILY, 0, &family) != FcResultMatch || !weight) continue;
    for (int size = 1; size <= kMaxPixelSize; ++size) {
      const Settings settings = DecidedFor(config, face, size);
      // Each face's first size starts its first run; a size deciding as the one before it
      // lengthens that one.
      if (size > 1 && rendering.runs_.back().settings == settings) {
        // back() is this face's own run, since its size 1 has pushed one. Sizes 1 to 9 deciding
        // alike and 10 to 128 otherwise give two runs, 1-9 and 10-128.
        rendering.runs_.back().toSize = size;
      } else {
        rendering.runs_.push_back(
            {reinterpret_cast<const char*>(family), *weight, size, size, settings});
      }
    }
  }
  return rendering;
}

// Each run becomes one line of ten fields, the last line ending in a newline too. Nothing is
// escaped: a tab or newline in a family makes Parse refuse the whole text.
QByteArray FontRendering::Text() const {
  QByteArray text = QByteArray(kHeader) + '\n' + fingerprint_ + '\n';
  for (const Run& run : runs_) {
    const Settings& s = run.settings;
    QList<QByteArray> fields = {QByteArray::fromStdString(run.family),
                                QByteArray::number(run.weight)};
    // Parse fills the run and its settings by position, so both orders have to stay the same.
    for (const int number : {run.fromSize, run.toSize, s.hinting, s.hintStyle, s.autohint,
                             s.antialias, s.rgba, s.lcdFilter}) {
      fields.append(QByteArray::number(number));
    }
    text += fields.join('\t') + '\n';
  }
  return text;
}

std::optional<FontRendering> FontRendering::Parse(const QByteArray& text) {
  QList<QByteArray> lines = text.split('\n');
  // A text without runs still splits into three: header, fingerprint and the empty piece after the
  // final newline. A last piece with content is a line broken off early.
  if (lines.size() < 3 || lines[0] != kHeader || !lines.last().isEmpty()) return {};
  FontRendering rendering;
  rendering.fingerprint_ = lines[1];
  // A SHA-256 digest is 32 bytes, hence 64 hexadecimal digits.
  if (rendering.fingerprint_.size() != 64 ||
      !std::all_of(rendering.fingerprint_.begin(), rendering.fingerprint_.end(),
                   [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; })) {
    return {};
  }
  lines.remove(0, 2);
  lines.removeLast();
  for (const QByteArray& line : lines) {
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() != 2 + kNumbers || !IsXmlText(fields[0])) return {};
    Run run;
    run.family = fields[0].toStdString();
    bool ok = false;
    run.weight = fields[1].toDouble(&ok);
    if (!ok || !std::isfinite(run.weight) || run.weight < 0 || run.weight > 1000) return {};
    int numbers[kNumbers];
    for (int i = 0; i < kNumbers; ++i) {
      numbers[i] = fields[2 + i].toInt(&ok);
      if (!ok) return {};
    }
    run.fromSize = numbers[0];
    run.toSize = numbers[1];
    run.settings = {numbers[2], numbers[3], numbers[4], numbers[5], numbers[6], numbers[7]};
    const Settings& s = run.settings;
    // The end is checked against the start, so a run from 10 to 9 is refused; a setting may be -1,
    // undecided.
    if (!InRange(run.fromSize, 1, kMaxPixelSize) ||
        !InRange(run.toSize, run.fromSize, kMaxPixelSize) || !InRange(s.hinting, -1, 1) ||
        !InRange(s.hintStyle, -1, 3) || !InRange(s.autohint, -1, 1) ||
        !InRange(s.antialias, -1, 1) || !InRange(s.rgba, -1, 5) || !InRange(s.lcdFilter, -1, 3)) {
      return {};
    }
    rendering.runs_.push_back(std::move(run));
  }
  return rendering;
}

QByteArray FontRendering::Rules() const {
  QByteArray xml = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
  for (const Run& run : runs_) {
    xml += "<match target=\"font\">\n";
    xml += "<test name=\"family\"><string>" + Escaped(run.family) + "</string></test>\n";
    xml += "<test name=\"weight\"><double>" + QByteArray::number(run.weight) + "</double></test>\n";
    // Half a pixel on either side makes neighbouring runs meet without gap or overlap: 1-9 covers
    // 0.5 up to 9.5, and 10-128 starts at 9.5 itself and ends before 128.5.
    xml += "<test name=\"pixelsize\" compare=\"more_eq\"><double>" +
           QByteArray::number(run.fromSize - 0.5) + "</double></test>\n";
    xml += "<test name=\"pixelsize\" compare=\"less\"><double>" +
           QByteArray::number(run.toSize + 0.5) + "</double></test>\n";
    const Settings& s = run.settings;
    const auto edit = [&xml](const char* name, int value, bool boolean) {
      // An undecided setting writes no edit, so what fontconfig does by itself stands.
      if (value < 0) return;
      xml += QByteArray("<edit name=\"") + name + "\" mode=\"assign\">";
      if (boolean) {
        xml += value != 0 ? "<bool>true</bool>" : "<bool>false</bool>";
      } else {
        xml += "<int>" + QByteArray::number(value) + "</int>";
      }
      xml += "</edit>\n";
    };
    edit(FC_HINTING, s.hinting, true);
    edit(FC_HINT_STYLE, s.hintStyle, false);
    edit(FC_AUTOHINT, s.autohint, true);
    edit(FC_ANTIALIAS, s.antialias, true);
    edit(FC_RGBA, s.rgba, false);
    edit(FC_LCD_FILTER, s.lcdFilter, false);
    xml += "</match>\n";
  }
  xml += "</fontconfig>\n";
  return xml;
}

}  // namespace qh::host
