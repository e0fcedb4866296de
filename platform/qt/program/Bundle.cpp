#include "platform/qt/program/Bundle.h"

#include <QFile>
#include <QResource>

#include "framework/core/Errors.h"
#include "platform/qt/program/Files.h"
#include "platform/qt/program/Quoted.h"

namespace qh::host {

Bundle Bundle::FromEnvironment() {
  const QByteArray dir = qgetenv("QUILLHARBOR_BUNDLE");
  return dir.isEmpty() ? Embedded() : Directory(dir.toStdString());
}

QByteArray Bundle::Read(const QString& folder, const QString& name) const {
  // Names come from the application's own declarations; still, nothing may leave the bundle.
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
      name.startsWith(QLatin1Char('.'))) {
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
  } else {
    const std::string path =
        directory_ + "/" + folder.toStdString() + "/" + QFile::encodeName(name).toStdString();
    try {
      bytes = ReadRegularFile(path, what);
    } catch (const std::runtime_error& e) {
      throw ui::ResourceError(e.what());
    }
  }
  if (bytes.isEmpty()) {
    throw ui::ResourceError(what + " " + Quoted(name.toStdString()) + " is empty");
  }
  return bytes;
}

}  // namespace qh::host
