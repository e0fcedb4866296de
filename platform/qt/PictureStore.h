#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <string>

#include "platform/qt/PictureRaster.h"

namespace qh::host {

// Rendered pictures kept between runs in the user's cache folder, so that the next start shows
// a picture without rendering it. An entry is named by a digest of everything its pixels
// depend on (the picture's bytes, its frame, its backdrop, the program's and Qt's versions);
// one that is missing, unreadable or not the size its name promises is rendered again, and a
// store that cannot be written is only slower. A copyable value: it names a folder.
class PictureStore {
 public:
  // No store: every picture is rendered.
  PictureStore() = default;
  // The store in `folder`, raw bytes; created when first written.
  explicit PictureStore(std::string folder) : folder_(std::move(folder)) {}

  // The entry's name for a picture's `source` bytes rendered in `frame` over `backdrop`.
  static QByteArray KeyFor(const QByteArray& source, const PictureFrame& frame, QRgb backdrop);
  // The kept pixels of `key`, which must be `size`; a null image when there are none.
  QImage Find(const QByteArray& key, QSize size) const;
  // Keeps `pixels` under `key`, written whole or not at all, and drops the oldest entries
  // beyond the store's size. Runs on Qt's thread pool, so painting never waits for the disk;
  // the application waits for it when it ends.
  void KeepLater(const QByteArray& key, const QImage& pixels) const;
  // The same, done now; false when it could not be written.
  bool Keep(const QByteArray& key, const QImage& pixels) const;

  bool IsNone() const { return folder_.empty(); }
  const std::string& Folder() const { return folder_; }

 private:
  std::string EntryPath(const QByteArray& key) const;
  void DropOldest() const;

  std::string folder_;
};

}  // namespace qh::host
