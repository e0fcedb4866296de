// A bundle file's name: whatever it is, reading it from a bundle folder either fails with one
// line or gives the bytes of a file inside that folder; nothing outside is ever read.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "platform/qt/program/Bundle.h"

namespace {
// A bundle with one picture, "inside.svg", beside a file it must never give ("outside").
struct Folder {
  QTemporaryDir dir;
  Folder() {
    QDir(dir.path()).mkpath(QStringLiteral("bundle/images"));
    for (const char* name : {"bundle/images/inside.svg", "outside"}) {
      QFile file(dir.filePath(QString::fromLatin1(name)));
      file.open(QIODevice::WriteOnly);
      file.write(name);
    }
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Folder folder;
  static const qh::host::Bundle bundle = qh::host::Bundle::Directory(
      QFile::encodeName(folder.dir.filePath(QStringLiteral("bundle"))).toStdString());
  const QString name =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    const QByteArray bytes = bundle.Read(QStringLiteral("images"), name);
    if (bytes != "bundle/images/inside.svg") __builtin_trap();
  } catch (const std::exception& e) {
    if (std::string(e.what()).find('\n') != std::string::npos) __builtin_trap();
  }
  return 0;
}
