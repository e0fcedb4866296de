#include "platform/qt/fonts/FontRegistry.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "framework/core/Errors.h"
#include "platform/qt/program/Quoted.h"

namespace qh::host {
namespace {

std::uint32_t ReadBig(const QByteArray& b, qsizetype at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

// The weight class (100 to 900) of an OpenType or TrueType font, from its OS/2 table; 400
// when the table is missing. Cheaper than loading the face a second time to ask.
int WeightClass(const QByteArray& font) {
  if (font.size() < 12) return 400;
  const auto tables = static_cast<qsizetype>(ReadBig(font, 4, 2));
  for (qsizetype i = 0; i < tables; ++i) {
    const qsizetype record = 12 + 16 * i;
    if (record + 16 > font.size()) break;
    if (font.mid(record, 4) != "OS/2") continue;
    const auto offset = static_cast<qsizetype>(ReadBig(font, record + 8, 4));
    if (offset + 6 > font.size()) break;
    const int weight = static_cast<int>(ReadBig(font, offset + 4, 2));
    return weight >= 1 && weight <= 1000 ? weight : 400;
  }
  return 400;
}

// Whether `bytes` begin as a TrueType or OpenType font does, with a table directory that fits.
bool IsFontFile(const QByteArray& bytes) {
  if (bytes.size() < 12) return false;
  const std::uint32_t version = ReadBig(bytes, 0, 4);
  const bool known =
      version == 0x00010000 || version == 0x4F54544F /* OTTO */ || version == 0x74727565 /* true */;
  const qsizetype tables = ReadBig(bytes, 4, 2);
  return known && tables > 0 && 12 + 16 * tables <= bytes.size();
}

}  // namespace

void FontRegistry::Register(const ui::FontCollection& fonts, const Bundle& bundle) {
  registered_ = fonts;
  registeredFrom_ = bundle;
  faces_.clear();
  fingerprint_.clear();
  for (const auto& font : fonts.Fonts()) {
    const QString file = QString::fromStdString(font.file);
    QByteArray identity;
    const QByteArray bytes = bundle.Read(QStringLiteral("fonts"), file, &identity);
    fingerprint_ += QByteArray::fromStdString(font.alias) + '\t' + identity + '\n';
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
      // Some platforms take no application fonts at all (Qt's 'minimal'): a good font is not
      // to blame there.
      if (IsFontFile(bytes)) {
        throw ui::ResourceError("Qt's " + Quoted(QGuiApplication::platformName().toStdString()) +
                                " platform cannot load application fonts (use another "
                                "QT_QPA_PLATFORM, such as offscreen)");
      }
      throw ui::ResourceError("the bundle's font file '" + font.file + "' is not a usable font");
    }
    // The weight tells the faces of one family apart (regular, semibold).
    // An alias given twice names the later file.
    std::erase_if(faces_, [&](const Face& face) { return face.alias == font.alias; });
    faces_.push_back(Face{font.alias, families.first(), WeightClass(bytes)});
    if (first_.empty()) first_ = font.alias;
  }
}

QFont FontRegistry::Font(const std::string& alias, double pixelSize) const {
  QFont font;
  const auto it = std::find_if(faces_.begin(), faces_.end(),
                               [&](const Face& face) { return face.alias == alias; });
  if (it != faces_.end()) {
    font.setFamilies({it->family});
    font.setWeight(static_cast<QFont::Weight>(it->weight));
  }
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  return font;
}

}  // namespace qh::host
