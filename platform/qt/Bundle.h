#pragma once

#include <QByteArray>
#include <QString>

namespace qh::host {

// The application's bundled files (fonts, pictures). They are embedded in the executable; a
// directory given instead (for tests, or to try other artwork) is read in their place.
class Bundle {
 public:
  // The embedded bundle, or the directory named by QUILLHARBOR_BUNDLE when it is set.
  static Bundle FromEnvironment();
  static Bundle Embedded() { return Bundle(QStringLiteral(":/bundle")); }
  static Bundle Directory(const QString& path) { return Bundle(path); }

  // The bytes of `folder/name`; throws ui::ResourceError when the file is missing or empty.
  QByteArray Read(const QString& folder, const QString& name) const;
  const QString& Root() const { return root_; }

 private:
  explicit Bundle(QString root) : root_(std::move(root)) {}
  QString root_;
};

}  // namespace qh::host
