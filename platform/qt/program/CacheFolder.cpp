#include "platform/qt/program/CacheFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/qt/program/Files.h"
#include "platform/qt/program/ProgramIdentity.h"

namespace qh::host {
namespace {

constexpr mode_t kOwnerOnly = 0700;
constexpr std::time_t kLeftoverAge = 60;  // seconds

// Makes every missing folder of `path` (raw bytes), following links on the way.
void MakeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    ::mkdir(path.substr(0, slash).c_str(), kOwnerOnly);
  }
}

bool IsLeftover(const char* name) {
  const std::string prefix = TemporaryPrefix();
  return std::strncmp(name, prefix.c_str(), prefix.size()) == 0;
}

// Calls `visit(name, info)` for each entry of the folder but "." and "..", unfollowed.
template <class Visit>
void EachEntry(int folder, Visit visit) {
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* entries = ::fdopendir(listing);
  if (entries == nullptr) {
    ::close(listing);
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    struct stat info{};
    if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
      visit(entry->d_name, info);
    }
  }
  ::closedir(entries);
}

// Removes the folder `name` in `parent` with what it holds, `depth` levels below it at most,
// never through a link: a link in it is removed, not what it leads to.
void RemoveFolder(int parent, const char* name, int depth) {
  const int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return;
  EachEntry(folder, [&](const char* entry, const struct stat& info) {
    if (!S_ISDIR(info.st_mode)) {
      ::unlinkat(folder, entry, 0);
    } else if (depth > 0) {
      RemoveFolder(folder, entry, depth - 1);
    }
  });
  ::close(folder);
  ::unlinkat(parent, name, AT_REMOVEDIR);
}

}  // namespace

std::shared_ptr<const CacheFolder> CacheFolder::Open(const std::string& path) {
  if (path.size() < 2 || path.front() != '/' || path.back() == '/') return nullptr;
  const std::size_t slash = path.rfind('/');
  const std::string parent = slash == 0 ? "/" : path.substr(0, slash);
  const std::string name = path.substr(slash + 1);
  MakeFolders(path);
  const int above = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (above < 0) return nullptr;
  ::mkdirat(above, name.c_str(), kOwnerOnly);
  const int fd = ::openat(above, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  ::close(above);
  if (fd < 0) return nullptr;
  return std::shared_ptr<const CacheFolder>(new CacheFolder(fd, path));
}

CacheFolder::~CacheFolder() {
  ::close(fd_);
}

QByteArray CacheFolder::Read(const std::string& name, const std::string& what,
                             std::int64_t limit) const {
  return ReadRegularFileIn(fd_, name, path_ + "/" + name, what, limit);
}

std::shared_ptr<const MappedFile> CacheFolder::Map(const std::string& name, const std::string& what,
                                                   std::int64_t limit) const {
  return MapRegularFileIn(fd_, name, path_ + "/" + name, what, limit);
}

void CacheFolder::Write(const std::string& name, const QByteArray& bytes) const {
  // A file cannot be renamed over a folder: one in its place goes first. Nothing the program
  // keeps is a folder, so what it holds is no one's.
  constexpr int kDepth = 8;
  struct stat info{};
  if (::fstatat(fd_, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode)) {
    RemoveFolder(fd_, name.c_str(), kDepth);
  }
  WriteAtomicallyIn(fd_, name, path_ + "/" + name, bytes);
}

bool CacheFolder::CanWrite() const {
  return ::faccessat(fd_, ".", W_OK, AT_EACCESS) == 0;
}

void CacheFolder::RemoveLeftovers() const {
  const std::time_t now = std::time(nullptr);
  EachEntry(fd_, [&](const char* name, const struct stat& info) {
    if (IsLeftover(name) && !S_ISDIR(info.st_mode) && now - info.st_mtime >= kLeftoverAge) {
      ::unlinkat(fd_, name, 0);
    }
  });
}

std::string ProgramCacheFolder() {
  // A relative path in either is invalid, as the XDG base directory rules have it: it would
  // name a folder under wherever the program was started.
  const auto absolute = [](const char* value) {
    return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
  };
  std::string cache = absolute(std::getenv("XDG_CACHE_HOME"));
  if (cache.empty()) {
    const std::string home = absolute(std::getenv("HOME"));
    if (home.empty()) return {};
    cache = home + "/.cache";
  }
  return cache + "/" + std::string(ProgramIdentity().program);
}

}  // namespace qh::host
