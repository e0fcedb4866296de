#pragma once

#include <QByteArray>
#include <QString>
#include <string>

namespace qh::host {

// The application's bundled files (fonts, pictures). They are embedded in the executable; a
// directory given instead (for tests, or to try other artwork) is read in their place, each
// file only if it is a regular file of at most 16 MiB.
class Bundle {
 public:
  // The embedded bundle, or the directory named by <PROGRAM>_BUNDLE when it is set.
  static Bundle FromEnvironment();
  static Bundle Embedded() { return Bundle(std::string()); }
  // `path` as raw bytes, in the file system's encoding.
  static Bundle Directory(std::string path) { return Bundle(std::move(path)); }

  // The bytes of `folder/name`; throws ui::ResourceError with one line when the file is
  // missing, empty, not a regular file or too large.
  // `fingerprint`, where given, receives what tells these bytes from others without reading
  // them again: their digest taken when the program was built, for the embedded bundle; the
  // file's device, inode, size and modification time, for a folder (as fontconfig's caches
  // tell a font file).
  QByteArray Read(const QString& folder, const QString& name,
                  QByteArray* fingerprint = nullptr) const;
  bool IsEmbedded() const { return directory_.empty(); }

 private:
  explicit Bundle(std::string directory) : directory_(std::move(directory)) {}
  std::string directory_;  // empty: the embedded bundle
};

}  // namespace qh::host
