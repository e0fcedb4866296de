#include "platform/qt/appearance/SessionBusProbe.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace qh::host {
namespace {

using Clock = std::chrono::steady_clock;

// The Unix socket one address entry names ("unix:path=...", "unix:abstract=..."), with its
// %-escapes undone; none for any other transport.
std::optional<UnixSocketAddress> UnixSocketOf(const std::string& entry) {
  if (entry.rfind("unix:", 0) != 0) return std::nullopt;
  UnixSocketAddress socket;
  socket.address.sun_family = AF_UNIX;
  std::size_t start = 5;
  while (start < entry.size()) {
    const std::size_t end = std::min(entry.find(',', start), entry.size());
    const std::string pair = entry.substr(start, end - start);
    start = end + 1;
    const std::size_t equals = pair.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = pair.substr(0, equals);
    if (key != "path" && key != "abstract") continue;
    std::string value;
    for (std::size_t i = equals + 1; i < pair.size(); ++i) {
      if (pair[i] == '%' && i + 2 < pair.size()) {
        unsigned byte = 0;
        if (std::sscanf(pair.c_str() + i + 1, "%2x", &byte) != 1) return std::nullopt;
        value += static_cast<char>(byte);
        i += 2;
      } else {
        value += pair[i];
      }
    }
    const std::size_t offset = key == "abstract" ? 1 : 0;  // abstract: a leading NUL
    if (value.empty() || value.size() + offset >= sizeof socket.address.sun_path) {
      return std::nullopt;
    }
    std::memcpy(socket.address.sun_path + offset, value.data(), value.size());
    socket.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + value.size() +
                                           (key == "path" ? 1 : 0));
    return socket;
  }
  return std::nullopt;
}

// Waits until `fd` is ready for `events` or the deadline passes.
bool Ready(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd watched{fd, events, 0};
    const int result = ::poll(&watched, 1, static_cast<int>(left));
    if (result > 0) return true;
    if (result == 0 || errno != EINTR) return false;
  }
}

bool Answers(const UnixSocketAddress& socket, Clock::time_point deadline) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&socket.address), socket.length) != 0) {
    if (errno != EINPROGRESS && errno != EAGAIN) return false;
    if (!Ready(fd, POLLOUT, deadline)) return false;
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) return false;
  }
  // The authentication every client begins with: a NUL byte, then AUTH EXTERNAL with our user
  // id in hex. A bus answers OK (or REJECTED); one that says nothing is not to be asked.
  char uid[16];
  std::snprintf(uid, sizeof uid, "%u", static_cast<unsigned>(::getuid()));
  std::string hello(1, '\0');
  hello += "AUTH EXTERNAL ";
  for (const char* c = uid; *c != '\0'; ++c) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(*c));
    hello += hex;
  }
  hello += "\r\n";
  std::size_t sent = 0;
  while (sent < hello.size()) {
    if (!Ready(fd, POLLOUT, deadline)) return false;
    const ssize_t n = ::send(fd, hello.data() + sent, hello.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
    if (n > 0) sent += static_cast<std::size_t>(n);
  }
  std::string answer;
  while (answer.find("\r\n") == std::string::npos && answer.size() < 512) {
    if (!Ready(fd, POLLIN, deadline)) return false;
    char buffer[256];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n == 0) return false;
    if (n < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      return false;
    }
    answer.append(buffer, static_cast<std::size_t>(n));
  }
  return answer.rfind("OK ", 0) == 0;
}

}  // namespace

std::optional<UnixSocketAddress> FirstUnixSocket(const std::string& address) {
  std::size_t start = 0;
  while (start <= address.size()) {
    const std::size_t end = std::min(address.find(';', start), address.size());
    if (auto socket = UnixSocketOf(address.substr(start, end - start))) return socket;
    start = end + 1;
  }
  return std::nullopt;
}

bool SessionBusAnswers(const std::string& address, std::chrono::milliseconds wait) {
  const Clock::time_point deadline = Clock::now() + wait;
  const std::optional<UnixSocketAddress> socket = FirstUnixSocket(address);
  return socket && Answers(*socket, deadline);
}

}  // namespace qh::host
