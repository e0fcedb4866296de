/*
 * Loads the bundle's font files into Qt and remembers, by alias, the family and style each one
 * provides. Register must run before Font can find an alias.
 */
#include "platform/FontRegistry.h"

#include <QFontDatabase>
#include <QRawFont>
#include <cmath>

#include "framework/core/Errors.h"

namespace qh::host {

void FontRegistry::Register(const ui::FontCollection& fonts, const Bundle& bundle) {
  for (const auto& font : fonts.Fonts()) {
    const QString file = QString::fromStdString(font.file);
    const QByteArray bytes = bundle.Read(QStringLiteral("fonts"), file);
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    // Qt reports data it cannot load with a negative id; that becomes an empty list, so both
    // failures end in the one throw below.
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
      throw ui::ResourceError("the bundle's font file '" + font.file + "' is not a usable font");
    }
    // The style name tells the faces of one family apart (regular, semibold).
    const QRawFont raw(bytes, 12);
    faces_.insert(QString::fromStdString(font.alias), Face{families.first(), raw.styleName()});
    if (first_.empty()) first_ = font.alias;
  }
}

QFont FontRegistry::Font(const std::string& alias, double pixelSize) const {
  QFont font;
  const auto it = faces_.constFind(QString::fromStdString(alias));
  if (it != faces_.constEnd()) {
    // An unknown alias skips this and gives the default font at the requested size.
    font.setFamilies({it->family});
    if (!it->style.isEmpty()) font.setStyleName(it->style);
  }
  // Qt needs a pixel size above 0: 14.5 rounds to 15, and 0.3 rounds to 0 and is raised to 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  return font;
}

}  // namespace qh::host
