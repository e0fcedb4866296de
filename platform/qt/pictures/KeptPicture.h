#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>

#include "platform/qt/pictures/PictureRaster.h"
#include "platform/qt/program/CacheFolder.h"

namespace qh::host {

// A vector picture's first rendering, kept in the cache folder between runs: a start that finds
// it draws the picture without parsing or rendering its file. One file per picture of the
// bundle ("picture-" and a digest of its name), replaced when what its pixels depend on
// changes; read as the cache folder reads (never through a link, at most kMaxBytes), written
// whole or not at all, and believed only when every field is what this program writes.
struct KeptPicture {
  static constexpr std::int64_t kMaxBytes = 16 * 1024 * 1024;

  // What the pixels depend on besides the picture's file, known before it is parsed: the
  // widget's size, how the picture fits it, the device pixel ratio, the widget's origin on the
  // device and the backdrop. Text, compared whole.
  static QByteArray Situation(QSize size, int fit, const PictureFrame& frame, QRgb backdrop);

  QByteArray situation;
  QRectF target;  // where the picture was drawn, in the widget
  QImage pixels;  // PictureRaster's pixels for that frame over that backdrop

  // The picture kept for the bundle's picture `file` whose fingerprint is `identity`
  // (Bundle::Read), made by this program's version with this Qt; none when there is none, or
  // it is anything else.
  static std::optional<KeptPicture> Read(const CacheFolder& folder, const QString& file,
                                         const QByteArray& identity);
  // The same from the file's bytes.
  static std::optional<KeptPicture> Parse(QByteArray bytes, const QString& file,
                                          const QByteArray& identity);
  // The file's bytes for `picture`; throws std::runtime_error when it is too large to keep.
  static QByteArray Text(const QString& file, const QByteArray& identity,
                         const KeptPicture& picture);
  // Keeps `picture` for `file`, now; throws std::runtime_error with one line when it cannot.
  static void Write(const CacheFolder& folder, const QString& file, const QByteArray& identity,
                    const KeptPicture& picture);
  // The same on Qt's thread pool, so that painting never waits for the disk (the application
  // waits for it as it ends); a failure only leaves the picture unkept.
  static void WriteLater(std::shared_ptr<const CacheFolder> folder, const QString& file,
                         const QByteArray& identity, KeptPicture picture);
};

}  // namespace qh::host
