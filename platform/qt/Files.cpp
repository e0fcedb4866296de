#include "platform/qt/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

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

std::string Quoted(const std::string& path) {
  return "'" + path + "'";
}

}  // namespace

QByteArray ReadRegularFile(const std::string& path, const std::string& what, std::int64_t limit) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer, however long that takes.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.Get() < 0) Fail("cannot open " + what + " " + Quoted(path), errno);
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) Fail("cannot read " + what + " " + Quoted(path), errno);
  if (!S_ISREG(info.st_mode)) {
    throw std::runtime_error(what + " " + Quoted(path) + " is not a regular file");
  }
  const std::string tooLarge = what + " " + Quoted(path) + " is larger than " +
                               std::to_string(limit / (1024 * 1024)) + " MiB";
  if (info.st_size > limit) throw std::runtime_error(tooLarge);

  QByteArray bytes;
  bytes.resize(static_cast<qsizetype>(info.st_size));
  std::int64_t done = 0;
  for (;;) {
    // Files can grow while they are read: room for one byte more than the limit tells.
    if (done == bytes.size()) {
      if (done > limit) throw std::runtime_error(tooLarge);
      bytes.resize(static_cast<qsizetype>(std::min<std::int64_t>(limit + 1, 2 * done + 4096)));
    }
    const ssize_t got =
        ::read(file.Get(), bytes.data() + done, static_cast<std::size_t>(bytes.size() - done));
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail("cannot read " + what + " " + Quoted(path), errno);
    }
    if (got == 0) break;
    done += got;
  }
  if (done > limit) throw std::runtime_error(tooLarge);
  bytes.resize(static_cast<qsizetype>(done));
  return bytes;
}

void WriteFileAtomically(const std::string& given, const QByteArray& bytes) {
  // A link is followed: the file it names is replaced, not the link.
  std::string path = given;
  struct stat info {};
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
  std::string temporary = path + ".XXXXXX";
  Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (file.Get() < 0) Fail(failure, errno);
  bool committed = false;
  struct Cleanup {
    const std::string& name;
    const bool& committed;
    ~Cleanup() {
      if (!committed) ::unlink(name.c_str());
    }
  } cleanup{temporary, committed};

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
  // The new file's permissions follow the umask, as a file created in place would.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(file.Get(), 0666 & ~mask) != 0) Fail(failure, errno);
  if (::fsync(file.Get()) != 0) Fail(failure, errno);
  if (file.Close() != 0) Fail(failure, errno);
  if (::rename(temporary.c_str(), path.c_str()) != 0) Fail(failure, errno);
  committed = true;
  // The rename itself reaches the disk with the directory; a failure here loses nothing.
  Descriptor folder(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() >= 0) ::fsync(folder.Get());
}

std::string ProgramCacheFolder() {
  // A relative path in either is invalid, as the base directory specification says: it would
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
  return cache + "/quillharbor";
}

}  // namespace qh::host
