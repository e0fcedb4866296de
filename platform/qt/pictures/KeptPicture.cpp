#include "platform/qt/pictures/KeptPicture.h"

#include <QCryptographicHash>
#include <QList>
#include <QThreadPool>
#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <utility>

#include "platform/qt/program/Files.h"
#include "platform/qt/program/ProgramIdentity.h"

namespace qh::host {
namespace {

// The first line, with what made the pixels: the program and Qt's painting.
QByteArray Header() {
  return "quill picture 1 " + QByteArray::fromStdString(ProgramAndVersion()) + " qt " + qVersion() +
         '\n';
}

std::string FileName(const QString& file) {
  return "picture-" + QCryptographicHash::hash(file.toUtf8(), QCryptographicHash::Sha256)
                          .toHex()
                          .left(16)
                          .toStdString();
}

QByteArray Number(qreal value) {
  return QByteArray::number(value, 'g', 17);
}

// The pixels start at a multiple of this, so that they are read in place.
constexpr qsizetype kPixelAlignment = 16;
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

// KeptPicture::Parse of `bytes`, which `holder` keeps alive as long as the pixels read them.
std::optional<KeptPicture> ParseHeld(const QByteArray& bytes, std::shared_ptr<const void> holder,
                                     const QString& file, const QByteArray& identity) {
  if (bytes.size() > KeptPicture::kMaxBytes) return std::nullopt;
  // Header, file, identity, situation, target, size: six lines, then the pixels.
  QList<QByteArray> lines;
  qsizetype at = 0;
  for (int i = 0; i < 6; ++i) {
    const qsizetype end = bytes.indexOf('\n', at);
    if (end < 0) return std::nullopt;
    lines.append(bytes.mid(at, end - at));
    at = end + 1;
  }
  if (lines[0] + '\n' != Header() || lines[1] != file.toUtf8() || lines[2] != identity) {
    return std::nullopt;
  }
  const QList<QByteArray> target = lines[4].split(' ');
  const QList<QByteArray> size = lines[5].split(' ');
  if (target.size() != 4 || size.size() != 2) return std::nullopt;
  qreal box[4];
  bool ok = true;
  for (int i = 0; i < 4 && ok; ++i) {
    box[i] = target[i].toDouble(&ok);
    ok = ok && std::isfinite(box[i]) && (i < 2 || box[i] >= 0);
  }
  const int width = size[0].toInt(&ok), height = ok ? size[1].toInt(&ok) : 0;
  const qsizetype pixelsAt = (at + kPixelAlignment - 1) / kPixelAlignment * kPixelAlignment;
  if (!ok || width <= 0 || height <= 0 || width > KeptPicture::kMaxBytes / 4 / height ||
      bytes.size() != pixelsAt + qsizetype(width) * height * 4) {
    return std::nullopt;
  }
  KeptPicture kept;
  kept.situation = lines[3];
  kept.target = QRectF(box[0], box[1], box[2], box[3]);
  const uchar* data = reinterpret_cast<const uchar*>(bytes.constData()) + pixelsAt;
  if (reinterpret_cast<std::uintptr_t>(data) % 4 == 0) {
    // The image reads the file's bytes in place, and holds them as long as it lives.
    kept.pixels = QImage(
        data, width, height, width * 4, kFormat,
        [](void* held) { delete static_cast<std::shared_ptr<const void>*>(held); },
        new std::shared_ptr<const void>(std::move(holder)));
  } else {
    kept.pixels = QImage(width, height, kFormat);
    if (kept.pixels.isNull()) return std::nullopt;
    std::memcpy(kept.pixels.bits(), data, std::size_t(width) * height * 4);
  }
  return kept;
}

}  // namespace

QByteArray KeptPicture::Situation(QSize size, int fit, const PictureFrame& frame, QRgb backdrop) {
  return QByteArray::number(size.width()) + ' ' + QByteArray::number(size.height()) + ' ' +
         QByteArray::number(fit) + ' ' + Number(frame.ratio) + ' ' + Number(frame.origin.x()) +
         ' ' + Number(frame.origin.y()) + ' ' + QByteArray::number(backdrop, 16);
}

std::optional<KeptPicture> KeptPicture::Read(const CacheFolder& folder, const QString& file,
                                             const QByteArray& identity) {
  try {
    // Mapped: the pixels are drawn from the system's cache of the file, with no copy that
    // would take new memory page by page. The file is only ever replaced whole.
    std::shared_ptr<const MappedFile> mapped =
        folder.Map(FileName(file), "the kept picture", kMaxBytes);
    const QByteArray bytes = mapped->Bytes();
    return ParseHeld(bytes, std::move(mapped), file, identity);
  } catch (const std::exception&) {
    return std::nullopt;  // none, a link, not a regular file, too large: rendered as usual
  }
}

std::optional<KeptPicture> KeptPicture::Parse(QByteArray bytes, const QString& file,
                                              const QByteArray& identity) {
  auto held = std::make_shared<const QByteArray>(std::move(bytes));
  return ParseHeld(*held, held, file, identity);
}

QByteArray KeptPicture::Text(const QString& file, const QByteArray& identity,
                             const KeptPicture& picture) {
  const QImage pixels = picture.pixels.convertToFormat(kFormat);
  const QRectF& t = picture.target;
  QByteArray text = Header() + file.toUtf8() + '\n' + identity + '\n' + picture.situation + '\n' +
                    Number(t.x()) + ' ' + Number(t.y()) + ' ' + Number(t.width()) + ' ' +
                    Number(t.height()) + '\n' + QByteArray::number(pixels.width()) + ' ' +
                    QByteArray::number(pixels.height()) + '\n';
  text.append((kPixelAlignment - text.size() % kPixelAlignment) % kPixelAlignment, ' ');
  const qsizetype row = qsizetype(pixels.width()) * 4;
  if (pixels.isNull() || text.size() + row * pixels.height() > kMaxBytes) {
    throw std::runtime_error("the picture is too large to keep");
  }
  text.reserve(text.size() + row * pixels.height());
  for (int y = 0; y < pixels.height(); ++y) {
    text.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), row);
  }
  return text;
}

void KeptPicture::Write(const CacheFolder& folder, const QString& file, const QByteArray& identity,
                        const KeptPicture& picture) {
  folder.Write(FileName(file), Text(file, identity, picture));
}

void KeptPicture::WriteLater(std::shared_ptr<const CacheFolder> folder, const QString& file,
                             const QByteArray& identity, KeptPicture picture) {
  QThreadPool::globalInstance()->start(
      [folder = std::move(folder), file, identity, picture = std::move(picture)] {
        try {
          Write(*folder, file, identity, picture);
        } catch (const std::exception&) {
          // Not kept: the next start renders the picture.
        }
      });
}

}  // namespace qh::host
