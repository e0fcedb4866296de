/*
 * Remembers whether descriptor 1 was closed at the start, and turns that, or a failed write or
 * flush, into an exception.
 */
#include "platform/qt/program/StandardOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

namespace qh::host {
namespace {
bool gOutputClosed = false;

[[noreturn]] void Fail(const char* reason) {
  throw std::runtime_error(std::string("cannot write to standard output: ") + reason);
}
}  // namespace

void GuardStandardDescriptors() {
  // Upwards, because open takes the lowest free number: /dev/null then lands on fd itself and
  // needs no dup2.
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) gOutputClosed = true;
    const int null = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (null >= 0 && null != fd) {
      ::dup2(null, fd);
      ::close(null);
    }
  }
}

void WriteStandardOutput(std::string_view text) {
  if (gOutputClosed) Fail("it is closed");
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (!written || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    const int error = errno != 0 ? errno : EIO;
    // The stream's error flag is sticky: left set, it would make the next write fail too.
    std::clearerr(stdout);
    Fail(std::strerror(error));
  }
}

}  // namespace qh::host
