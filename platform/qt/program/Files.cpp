#include "platform/qt/program/Files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/qt/program/ProgramIdentity.h"
#include "platform/qt/program/Quoted.h"

namespace qh::host {
namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  // Closes now, reporting the error close gives (a delayed write error, on some file systems).
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

[[noreturn]] void Fail(const std::string& message, int error) {
  throw std::runtime_error(message + ": " + std::strerror(error));
}

// A limit in words: whole MiB where it is some, else KiB or bytes.
std::string SizeText(std::int64_t bytes) {
  constexpr std::int64_t kKiB = 1024, kMiB = 1024 * 1024;
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
  return std::to_string(bytes) + " bytes";
}

[[noreturn]] void FailTooLarge(const std::string& path, const std::string& what,
                               std::int64_t limit) {
  throw std::runtime_error(what + " " + Quoted(path) + " is larger than " + SizeText(limit));
}

[[noreturn]] void FailReading(const std::string& path, const std::string& what, int error) {
  Fail("cannot read " + what + " " + Quoted(path), error);
}

// The status of the file open as `fd`, which must be a regular file of at most `limit` bytes;
// `path` names it in errors.
void CheckRegular(int fd, const std::string& path, const std::string& what, std::int64_t limit,
                  struct stat& info) {
  if (::fstat(fd, &info) != 0) FailReading(path, what, errno);
  if (!S_ISREG(info.st_mode)) {
    throw std::runtime_error(what + " " + Quoted(path) + " is not a regular file");
  }
  if (info.st_size > limit) FailTooLarge(path, what, limit);
}

// The bytes of the regular file open as `fd`, at most `limit`; `path` names it in errors.
QByteArray ReadOpened(int fd, const std::string& path, const std::string& what, std::int64_t limit,
                      struct stat* opened = nullptr) {
  struct stat own{};
  struct stat& info = opened != nullptr ? *opened : own;
  CheckRegular(fd, path, what, limit, info);

  QByteArray bytes;
  bytes.resize(static_cast<qsizetype>(info.st_size));
  std::int64_t done = 0;
  const auto readSome = [&](char* into, std::size_t room) {
    for (;;) {
      const ssize_t got = ::read(fd, into, room);
      if (got >= 0) return got;
      if (errno != EINTR) FailReading(path, what, errno);
    }
  };
  for (;;) {
    if (done < bytes.size()) {
      const ssize_t got =
          readSome(bytes.data() + done, static_cast<std::size_t>(bytes.size() - done));
      if (got == 0) break;
      done += got;
      continue;
    }
    // As large as it said: its end is checked for in a small buffer rather than by growing
    // this one. Files can grow while they are read: what more there is is taken, up to one
    // byte over the limit, which tells.
    char more[4096];
    const ssize_t got = readSome(more, sizeof more);
    if (got == 0) break;
    bytes.resize(static_cast<qsizetype>(std::min<std::int64_t>(limit + 1, 2 * done + 4096)));
    const std::int64_t taken = std::min<std::int64_t>(got, bytes.size() - done);
    std::memcpy(bytes.data() + done, more, static_cast<std::size_t>(taken));
    done += taken;
    if (done > limit) FailTooLarge(path, what, limit);
  }
  if (done > limit) FailTooLarge(path, what, limit);
  bytes.resize(static_cast<qsizetype>(done));
  return bytes;
}

// `name` in the folder open as `folder`, read only, never through a link; `path` names it in
// errors.
int OpenIn(int folder, const std::string& name, const std::string& path, const std::string& what) {
  const int fd =
      ::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) Fail("cannot open " + what + " " + Quoted(path), errno);
  return fd;
}

}  // namespace

std::string TemporaryPrefix() {
  // Appended rather than concatenated: GCC 12 at -O3 reports an overlap there that cannot happen.
  std::string prefix(".");
  prefix += ProgramIdentity().program;
  prefix += '-';
  return prefix;
}

QByteArray ReadRegularFile(const std::string& path, const std::string& what, std::int64_t limit,
                           struct stat* opened) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer, however long that takes.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.Get() < 0) Fail("cannot open " + what + " " + Quoted(path), errno);
  return ReadOpened(file.Get(), path, what, limit, opened);
}

QByteArray ReadRegularFileIn(int folder, const std::string& name, const std::string& path,
                             const std::string& what, std::int64_t limit) {
  Descriptor file(OpenIn(folder, name, path, what));
  return ReadOpened(file.Get(), path, what, limit);
}

MappedFile::~MappedFile() {
  if (data_ != nullptr) ::munmap(const_cast<char*>(data_), static_cast<std::size_t>(size_));
}

std::shared_ptr<const MappedFile> MapRegularFileIn(int folder, const std::string& name,
                                                   const std::string& path, const std::string& what,
                                                   std::int64_t limit) {
  Descriptor file(OpenIn(folder, name, path, what));
  struct stat info{};
  CheckRegular(file.Get(), path, what, limit, info);
  std::shared_ptr<MappedFile> mapped(new MappedFile());
  if (info.st_size == 0) return mapped;  // nothing to map: no bytes
  void* data = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE,
                      file.Get(), 0);
  if (data == MAP_FAILED) FailReading(path, what, errno);
  mapped->data_ = static_cast<const char*>(data);
  mapped->size_ = static_cast<qsizetype>(info.st_size);
  return mapped;
}

void WriteFileAtomically(const std::string& given, const QByteArray& bytes) {
  // A link is followed: the file it names is replaced, not the link.
  std::string path = given;
  struct stat info{};
  if (::lstat(given.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    char* resolved = ::realpath(given.c_str(), nullptr);
    if (resolved != nullptr) {
      path = resolved;
      std::free(resolved);
    }
  }
  const std::string failure = "cannot write " + Quoted(path);
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    throw std::runtime_error(failure + ": it is not a regular file");
  }
  const std::size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  Descriptor folder(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() < 0) Fail(failure, errno);
  WriteAtomicallyIn(folder.Get(), name, path, bytes);
}

void WriteAtomicallyIn(int folder, const std::string& name, const std::string& path,
                       const QByteArray& bytes) {
  const std::string failure = "cannot write " + Quoted(path);
  // A name of its own, made by the kernel with 0666 less the umask, as any new file is: the
  // umask is not read, so no process-wide state changes, even for a moment.
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
    char random[17];
    std::snprintf(random, sizeof random, "%016llx",
                  static_cast<unsigned long long>(QRandomGenerator::global()->generate64()));
    temporary = TemporaryPrefix() + random;
    fd = ::openat(folder, temporary.c_str(),
                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0 && errno != EEXIST) Fail(failure, errno);
  }
  if (fd < 0) Fail(failure, EEXIST);
  Descriptor file(fd);
  bool committed = false;
  struct Cleanup {
    int folder;
    const std::string& name;
    const bool& committed;
    ~Cleanup() {
      if (!committed) ::unlinkat(folder, name.c_str(), 0);
    }
  } cleanup{folder, temporary, committed};

  const char* data = bytes.constData();
  std::size_t left = static_cast<std::size_t>(bytes.size());
  while (left > 0) {
    const ssize_t wrote = ::write(file.Get(), data, left);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      Fail(failure, errno);
    }
    data += wrote;
    left -= static_cast<std::size_t>(wrote);
  }
  if (::fsync(file.Get()) != 0) Fail(failure, errno);
  if (file.Close() != 0) Fail(failure, errno);
  if (::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) Fail(failure, errno);
  committed = true;
  // The rename itself reaches the disk with the folder; a failure here loses nothing.
  ::fsync(folder);
}

}  // namespace qh::host
