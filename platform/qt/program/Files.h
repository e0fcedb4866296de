#pragma once

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <string>

struct stat;

// Reading and writing files of the outside world, by their names as raw bytes (the locale's
// file-name encoding is the bytes themselves). Nothing here blocks on a FIFO or a device, reads
// without limit, or leaves a half-written file behind.
namespace qh::host {

// The largest file the program reads: far above the bundle's fonts and pictures.
inline constexpr std::int64_t kMaxReadBytes = 16 * 1024 * 1024;

// The bytes of the regular file at `path`. Throws std::runtime_error with one line naming
// `what` when the file is missing, is not a regular file (a FIFO, a device, a directory) or is
// larger than `limit`, also when it grows past `limit` while it is read.
// `opened`, where given, receives the status of the very file read.
QByteArray ReadRegularFile(const std::string& path, const std::string& what,
                           std::int64_t limit = kMaxReadBytes, struct stat* opened = nullptr);

// The same for `name` in the folder open as `folder`, never through a link (a link there is
// refused); `path` names it in errors.
QByteArray ReadRegularFileIn(int folder, const std::string& name, const std::string& path,
                             const std::string& what, std::int64_t limit);

// A regular file's bytes, mapped read-only rather than read: its pages are the system's cache
// of the file, shared and filled as they are touched, where a copy would take new memory of
// the program's own, page by page (dear on a virtual machine). Only for files that are
// replaced whole (WriteAtomicallyIn renames a new file over them), never rewritten in place: a
// file that shrank while mapped would end the program when its lost end is touched.
// fontconfig's and GTK's caches are mapped, and written, the same way.
class MappedFile {
 public:
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();
  // The bytes, in place: valid as long as this mapping lives.
  QByteArray Bytes() const { return QByteArray::fromRawData(data_, size_); }

 private:
  MappedFile() = default;
  friend std::shared_ptr<const MappedFile> MapRegularFileIn(int, const std::string&,
                                                            const std::string&, const std::string&,
                                                            std::int64_t);
  const char* data_ = nullptr;
  qsizetype size_ = 0;
};

// The regular file `name` in the folder open as `folder`, mapped; refused as ReadRegularFileIn
// refuses it (a link, not a regular file, larger than `limit`).
std::shared_ptr<const MappedFile> MapRegularFileIn(int folder, const std::string& name,
                                                   const std::string& path, const std::string& what,
                                                   std::int64_t limit);

// Replaces the file at `path` with `bytes`, completely or not at all: they go to a new file
// beside it, which is flushed to disk and then renamed over it. A link is followed; an existing
// file that is not a regular file (a device, a FIFO) is refused. Throws std::runtime_error with one
// line on failure; the file that was there is then untouched.
void WriteFileAtomically(const std::string& path, const QByteArray& bytes);

// Replaces `name` in the folder open as `folder` with `bytes`, completely or not at all: a new
// file in that folder (named TemporaryPrefix() and a random part, short enough for any file-name
// limit; created with mode 0666 less the umask, by the kernel) is written, flushed to disk and
// renamed over `name`, which is replaced itself if it is a link. `path` names it in errors.
void WriteAtomicallyIn(int folder, const std::string& name, const std::string& path,
                       const QByteArray& bytes);
// How the new files of atomic writes are named until they are renamed: ".<program>-".
std::string TemporaryPrefix();

}  // namespace qh::host
