#pragma once

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <string>

namespace qh::host {

class MappedFile;

// A folder the program keeps files in between runs, held open: every file in it is reached
// relative to the open folder and never through a link, so nothing read or written lies
// outside it, whatever is put in its place meanwhile. A folder that is itself a link, or
// anything but a real folder, is not used.
class CacheFolder {
 public:
  // The folder at `path` (raw bytes), made (owner only) where missing. The folders above it
  // are the user's and may be links (a ~/.cache kept on another disk); the last one may not.
  // Null when it cannot be made or opened, or is not a real folder.
  static std::shared_ptr<const CacheFolder> Open(const std::string& path);

  ~CacheFolder();
  CacheFolder(const CacheFolder&) = delete;
  CacheFolder& operator=(const CacheFolder&) = delete;

  // The regular file `name` in the folder, at most `limit` bytes. Throws std::runtime_error
  // with one line when it is missing, a link, not a regular file, or larger than `limit`.
  QByteArray Read(const std::string& name, const std::string& what, std::int64_t limit) const;
  // The same file mapped rather than read, for large files: see MappedFile.
  std::shared_ptr<const MappedFile> Map(const std::string& name, const std::string& what,
                                        std::int64_t limit) const;
  // Replaces `name` with `bytes`, whole or not at all (a new file in the folder, flushed, then
  // renamed over it); a link in its place is replaced, not followed, and a folder in its place
  // is removed with what it holds (never what links in it lead to). Throws std::runtime_error
  // with one line on failure.
  void Write(const std::string& name, const QByteArray& bytes) const;
  // Whether files can be written in the folder.
  bool CanWrite() const;
  // Removes what interrupted writes left behind, a minute old or more (younger ones may be
  // another run's writes under way).
  void RemoveLeftovers() const;

  const std::string& Path() const { return path_; }

 private:
  CacheFolder(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

  int fd_;
  std::string path_;
};

// The program's folder for what it keeps between runs: $XDG_CACHE_HOME/<program>, else
// $HOME/.cache/<program>, raw bytes; a relative path counts as unset. Empty when the user has
// no cache folder.
std::string ProgramCacheFolder();

}  // namespace qh::host
