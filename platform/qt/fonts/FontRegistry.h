#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <string>
#include <vector>

#include "framework/hosting/FontCollection.h"
#include "platform/qt/program/Bundle.h"

namespace qh::host {

// The application's fonts, registered with Qt from the bundle and found by their aliases.
class FontRegistry {
 public:
  // Throws ui::ResourceError when a font file is missing or is not a font.
  void Register(const ui::FontCollection& fonts, const Bundle& bundle);
  // Registers the same fonts again, after Qt's application fonts were all removed (a new
  // fontconfig configuration does not hold them).
  void RegisterAgain() { Register(ui::FontCollection(registered_), registeredFrom_); }

  // The font for `alias` (or Qt's default font when the alias is unknown or empty) at
  // `pixelSize`.
  QFont Font(const std::string& alias, double pixelSize) const;
  // The first registered font, for text the theme does not dress (window chrome).
  QFont DefaultFont(double pixelSize) const { return Font(first_, pixelSize); }
  // What the registered fonts are, without reading them again: each alias with its file's
  // fingerprint (Bundle::Read). What they draw changes only when it does.
  const QByteArray& Fingerprint() const { return fingerprint_; }

 private:
  struct Face {
    std::string alias;
    QString family;
    int weight;
  };
  // A program has a few fonts: a list looked through beats hashing a converted alias.
  std::vector<Face> faces_;
  std::string first_;
  QByteArray fingerprint_;
  ui::FontCollection registered_;
  Bundle registeredFrom_ = Bundle::Embedded();
};

}  // namespace qh::host
