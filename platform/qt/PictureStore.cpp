/*
 * Stores rendered images as files and reads them back: a digest of the inputs names an entry, a
 * fixed header lets a reader check it, and the rows follow uncompressed. The same KeyFor result
 * must serve both Find and Keep, since nothing inside the file says which picture it holds. File
 * errors thrown as standard exceptions end in a null image or false. The only state is the folder
 * path, so copies of a store work on the same entries.
 */
#include "platform/qt/PictureStore.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QtEndian>
#include <cstring>
#include <exception>

#include "platform/qt/Files.h"

namespace qh::host {
namespace {

// An entry: this tag, the width and the height (32 bits each, little-endian), then the rows of
// premultiplied ARGB32 pixels without padding.
constexpr char kTag[8] = {'Q', 'H', 'P', 'I', 'X', '0', '0', '1'};
// Eight tag bytes plus two 4-byte sizes make 16, so a picture of 10 by 5 pixels fills 16 + 10 * 5
// * 4 = 216 bytes.
constexpr qsizetype kHeaderBytes = sizeof(kTag) + 8;
constexpr const char* kSuffix = ".pixels";
// Entries beyond this many, the least recently written first, are dropped.
constexpr int kMaxEntries = 16;

QString FromRaw(const std::string& folder) {
  return QFile::decodeName(QByteArray::fromStdString(folder));
}

}  // namespace

QByteArray PictureStore::KeyFor(const QByteArray& source, const PictureFrame& frame,
                                QRgb backdrop) {
  QByteArray described;
  QDataStream out(&described, QIODevice::WriteOnly);
  out.setVersion(QDataStream::Qt_6_0);
  // The tag goes into the name as well as the file, so entries of a layout with another tag get
  // other names.
  out << QByteArray(kTag, sizeof(kTag)) << QByteArray(QUILLHARBOR_VERSION) << QByteArray(qVersion())
      << frame.target << frame.clip << frame.ratio << frame.origin << backdrop;
  QCryptographicHash digest(QCryptographicHash::Sha256);
  digest.addData(described);
  digest.addData(source);
  // Forty hex digits keep 160 of the digest's 256 bits, and are plain characters for a file name.
  return digest.result().toHex().left(40);
}

std::string PictureStore::EntryPath(const QByteArray& key) const {
  return folder_ + "/" + key.toStdString() + kSuffix;
}

QImage PictureStore::Find(const QByteArray& key, QSize size) const {
  if (IsNone() || size.isEmpty()) return QImage();
  // Widened before multiplying: 40000 by 40000 pixels need 6.4 billion bytes, more than a 32-bit
  // int holds.
  const qint64 pixelBytes = qint64(size.width()) * size.height() * 4;
  if (kHeaderBytes + pixelBytes > kMaxReadBytes) return QImage();
  QByteArray bytes;
  try {
    bytes = ReadRegularFile(EntryPath(key), "the kept picture", kHeaderBytes + pixelBytes);
  } catch (const std::exception&) {
    return QImage();  // missing, not a regular file, or too large: rendered again
  }
  // The length is compared first, which keeps the tag comparison and the reads at offsets 8 and 12
  // inside the buffer.
  if (bytes.size() != kHeaderBytes + pixelBytes ||
      std::memcmp(bytes.constData(), kTag, sizeof(kTag)) != 0 ||
      qFromLittleEndian<quint32>(bytes.constData() + 8) != quint32(size.width()) ||
      qFromLittleEndian<quint32>(bytes.constData() + 12) != quint32(size.height())) {
    return QImage();
  }
  QImage pixels(size, QImage::Format_ARGB32_Premultiplied);
  if (pixels.isNull()) return pixels;
  const char* row = bytes.constData() + kHeaderBytes;
  for (int y = 0; y < size.height(); ++y, row += size.width() * 4) {
    std::memcpy(pixels.scanLine(y), row, static_cast<std::size_t>(size.width()) * 4);
  }
  return pixels;
}

bool PictureStore::Keep(const QByteArray& key, const QImage& pixels) const {
  // The header has no field for the pixel format, so just the one that Find assumes is accepted.
  if (IsNone() || pixels.isNull() || pixels.format() != QImage::Format_ARGB32_Premultiplied) {
    return false;
  }
  const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
  QByteArray bytes(kHeaderBytes + rowBytes * pixels.height(), Qt::Uninitialized);
  std::memcpy(bytes.data(), kTag, sizeof(kTag));
  qToLittleEndian<quint32>(quint32(pixels.width()), bytes.data() + 8);
  qToLittleEndian<quint32>(quint32(pixels.height()), bytes.data() + 12);
  // Copied row by row, because a QImage's lines may lie further apart than width * 4 bytes, while
  // the file has no padding.
  for (int y = 0; y < pixels.height(); ++y) {
    std::memcpy(bytes.data() + kHeaderBytes + y * rowBytes, pixels.constScanLine(y),
                static_cast<std::size_t>(rowBytes));
  }
  if (!QDir().mkpath(FromRaw(folder_))) return false;
  try {
    WriteFileAtomically(EntryPath(key), bytes);
  } catch (const std::exception&) {
    return false;
  }
  // Dropping comes after the write, so the new entry already counts among the newest.
  DropOldest();
  return true;
}

void PictureStore::KeepLater(const QByteArray& key, const QImage& pixels) const {
  if (IsNone() || pixels.isNull()) return;
  // The task owns copies of the store, key and image, so it does not depend on this object's
  // lifetime. QImage shares its pixels until one side changes them, so this copy is cheap.
  QThreadPool::globalInstance()->start([store = *this, key, pixels] { store.Keep(key, pixels); });
}

void PictureStore::DropOldest() const {
  QDir folder(FromRaw(folder_));
  const QFileInfoList entries =
      folder.entryInfoList({QStringLiteral("*") + QLatin1String(kSuffix)},
                           QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Time);
  // Newest first: everything after the first kMaxEntries goes.
  for (qsizetype i = kMaxEntries; i < entries.size(); ++i) {
    QFile::remove(entries[i].absoluteFilePath());
  }
}

}  // namespace qh::host
