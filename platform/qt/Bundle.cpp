/*
 * Reads bundled files from the embedded resources or from a directory, through the same QFile
 * code. A Bundle is just a root path, and Read either returns bytes or throws ui::ResourceError.
 */
#include "platform/qt/Bundle.h"

#include <QFile>

#include "framework/core/Errors.h"

namespace qh::host {

Bundle Bundle::FromEnvironment() {
  // Unset and empty both select the embedded bundle.
  const QString dir = qEnvironmentVariable("QUILLHARBOR_BUNDLE");
  return dir.isEmpty() ? Embedded() : Directory(dir);
}

QByteArray Bundle::Read(const QString& folder, const QString& name) const {
  // Names come from the application's own declarations; still, nothing may leave the bundle.
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
      name.startsWith(QLatin1Char('.'))) {
    // This refuses "a/b" for its slash and ".." for its leading dot.
    throw ui::ResourceError("'" + name.toStdString() + "' is not a bundle file name");
  }
  const QString path = root_ + QLatin1Char('/') + folder + QLatin1Char('/') + name;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw ui::ResourceError("the bundle has no " + folder.toStdString() + " file '" +
                            name.toStdString() + "'");
  }
  QByteArray bytes = file.readAll();
  // readAll also returns nothing when reading fails, so that case ends here too.
  if (bytes.isEmpty()) {
    throw ui::ResourceError("the bundle's " + folder.toStdString() + " file '" +
                            name.toStdString() + "' is empty");
  }
  return bytes;
}

}  // namespace qh::host
