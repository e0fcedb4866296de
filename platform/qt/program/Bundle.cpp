/*
 * Reads the application's bundled files from one of two sources, the executable's Qt resources or
 * a directory named in the environment. Read checks the name, takes the bytes from the source
 * chosen at construction, and can also give a fingerprint whose form depends on that source.
 * Refused names, absent resources and empty files all end in ui::ResourceError.
 */
#include "platform/qt/program/Bundle.h"

#include <sys/stat.h>

#include <QFile>
#include <QResource>

#include "framework/core/Errors.h"
#include "platform/qt/program/BundleDigests.h"
#include "platform/qt/program/Files.h"
#include "platform/qt/program/ProgramIdentity.h"
#include "platform/qt/program/Quoted.h"

namespace qh::host {

Bundle Bundle::FromEnvironment() {
  // qgetenv gives an empty array for an unset variable too, so unset and set-but-empty both choose
  // the embedded bundle.
  const QByteArray dir = qgetenv(BundleVariable(ProgramIdentity()).c_str());
  return dir.isEmpty() ? Embedded() : Directory(dir.toStdString());
}

namespace {

QByteArray EmbeddedDigest(const QString& folder, const QString& name) {
  const QByteArray file = (folder + QLatin1Char('/') + name).toUtf8();
  for (const BundleDigest& digest : EmbeddedBundleDigests()) {
    if (file == digest.file) return QByteArray("sha256 ") + digest.sha256;
  }
  // A file embedded without a digest: told apart by its name only, and so by the program's
  // version, which every fingerprint holds.
  return "embedded " + file;
}

QByteArray FileIdentity(const struct stat& info) {
  // The nanoseconds are not padded, so 5 s and 7 ns give "5.7": text to compare for equality, not
  // a number to parse.
  return "file " + QByteArray::number(quint64(info.st_dev)) + ' ' +
         QByteArray::number(quint64(info.st_ino)) + ' ' + QByteArray::number(qint64(info.st_size)) +
         ' ' + QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.' +
         QByteArray::number(qint64(info.st_mtim.tv_nsec));
}

}  // namespace

QByteArray Bundle::Read(const QString& folder, const QString& name, QByteArray* fingerprint) const {
  // Names come from the application's own declarations; still, nothing may leave the bundle.
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
      name.startsWith(QLatin1Char('.'))) {
    // Reached for "", "a/b", "a\b" and names with a leading dot, which is what stops "..", as it
    // holds no slash.
    throw ui::ResourceError(Quoted(name.toStdString()) + " is not a bundle file name");
  }
  const std::string what = "the bundle's " + folder.toStdString() + " file";
  QByteArray bytes;
  if (IsEmbedded()) {
    const QResource resource(QStringLiteral(":/bundle/") + folder + QLatin1Char('/') + name);
    if (!resource.isValid()) {
      throw ui::ResourceError("the bundle has no " + folder.toStdString() + " file " +
                              Quoted(name.toStdString()));
    }
    // Stored uncompressed, the bytes are those inside the executable itself: no copy.
    bytes = resource.uncompressedData();
    if (fingerprint != nullptr) *fingerprint = EmbeddedDigest(folder, name);
  } else {
    const std::string path =
        directory_ + "/" + folder.toStdString() + "/" + QFile::encodeName(name).toStdString();
    try {
      struct stat info{};
      bytes = ReadRegularFile(path, what, kMaxReadBytes, &info);
      if (fingerprint != nullptr) *fingerprint = FileIdentity(info);
    } catch (const std::runtime_error& e) {
      // Rethrown with the same message, so callers handle one error type whichever source is in
      // use.
      throw ui::ResourceError(e.what());
    }
  }
  // Checked for both sources, after the fingerprint is set: a caller may rely on the fingerprint
  // only when Read returns.
  if (bytes.isEmpty()) {
    throw ui::ResourceError(what + " " + Quoted(name.toStdString()) + " is empty");
  }
  return bytes;
}

}  // namespace qh::host
