#include "platform/qt/appearance/SessionBusProbe.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

namespace qh::host {
namespace {

using Clock = std::chrono::steady_clock;

// A value of an address, %-escaped where D-Bus wants it (all but [-0-9A-Za-z_/.\*]).
std::string AddressValue(const std::string& value) {
  std::string escaped;
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
        std::strchr("-_/.\\*", c) != nullptr) {
      escaped += c;
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02x", byte);
      escaped += hex;
    }
  }
  return escaped;
}

// A bus's id as an address gives it: 32 hexadecimal digits.
bool IsBusId(const std::string& value) {
  return value.size() == 32 &&
         value.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// The Unix socket one address entry names ("unix:path=...", "unix:abstract=..."), with its
// %-escapes undone; none for any other transport.
std::optional<SessionBusSocket> UnixSocketOf(const std::string& entry) {
  if (entry.rfind("unix:", 0) != 0) return std::nullopt;
  std::string key, value, id;
  std::size_t start = 5;
  while (start < entry.size()) {
    const std::size_t end = std::min(entry.find(',', start), entry.size());
    const std::string pair = entry.substr(start, end - start);
    start = end + 1;
    const std::size_t equals = pair.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = pair.substr(0, equals);
    if (name == "guid") id = pair.substr(equals + 1);
    if ((name != "path" && name != "abstract") || !key.empty()) continue;
    key = name;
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
  }
  SessionBusSocket socket;
  const std::size_t offset = key == "abstract" ? 1 : 0;  // abstract: a leading NUL
  if (key.empty() || value.empty() || value.size() + offset >= sizeof socket.address.sun_path) {
    return std::nullopt;
  }
  socket.address.sun_family = AF_UNIX;
  std::memcpy(socket.address.sun_path + offset, value.data(), value.size());
  socket.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + value.size() +
                                         (key == "path" ? 1 : 0));
  socket.entry = "unix:" + key + "=" + AddressValue(value) + (IsBusId(id) ? ",guid=" + id : "");
  return socket;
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

bool SendAll(int fd, const std::string& bytes, Clock::time_point deadline) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    if (!Ready(fd, POLLOUT, deadline)) return false;
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
    if (n > 0) sent += static_cast<std::size_t>(n);
  }
  return true;
}

// Reads into `heard` until it holds `size` bytes; false if the peer goes or the deadline passes.
bool ReceiveUntil(int fd, std::string& heard, std::size_t size, Clock::time_point deadline) {
  while (heard.size() < size) {
    if (!Ready(fd, POLLIN, deadline)) return false;
    char buffer[512];
    const ssize_t n = ::recv(fd, buffer, std::min(sizeof buffer, size - heard.size()), 0);
    if (n == 0) return false;
    if (n < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      return false;
    }
    heard.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

// The authentication every client begins with: a NUL byte, then AUTH EXTERNAL with our user id
// in hex.
std::string Authentication() {
  char uid[16];
  std::snprintf(uid, sizeof uid, "%u", static_cast<unsigned>(::getuid()));
  std::string line(1, '\0');
  line += "AUTH EXTERNAL ";
  for (const char* c = uid; *c != '\0'; ++c) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(*c));
    line += hex;
  }
  return line + "\r\n";
}

// The bus's Hello, the first call of every connection: a method call (serial 1, no body) with
// its path, destination, interface and member, little-endian.
std::string Hello() {
  std::string message = {'l', 1, 0, 1};  // little-endian, a method call, no flags, version 1
  const auto put32 = [&message](std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) message += static_cast<char>(value >> shift);
  };
  const auto align = [&message](std::size_t to) {
    while (message.size() % to != 0) message += '\0';
  };
  put32(0);  // the body's length
  put32(1);  // the serial
  put32(0);  // the header fields' length, filled in below
  const struct {
    char code, type;
    const char* value;
  } kFields[] = {{1, 'o', "/org/freedesktop/DBus"},
                 {6, 's', "org.freedesktop.DBus"},
                 {2, 's', "org.freedesktop.DBus"},
                 {3, 's', "Hello"}};
  for (const auto& field : kFields) {
    align(8);
    message += field.code;
    message += {1, field.type, 0};  // the signature: one type
    align(4);
    put32(static_cast<std::uint32_t>(std::strlen(field.value)));
    message += field.value;
    message += '\0';
  }
  const auto fields = static_cast<std::uint32_t>(message.size() - 16);
  for (int i = 0; i < 4; ++i) message[12 + i] = static_cast<char>(fields >> (8 * i));
  align(8);
  return message;
}

// Waits for the answer to Hello: true for a method return, false for an error, a message that
// is not one, or none in time. Other messages before it (signals) are passed over.
bool HelloAnswered(int fd, Clock::time_point deadline) {
  constexpr std::size_t kMaxBytes = 64 * 1024;
  std::size_t read = 0;
  while (read < kMaxBytes) {
    std::string message;
    if (!ReceiveUntil(fd, message, 16, deadline)) return false;
    const auto word = [&message](std::size_t at) {
      std::uint32_t value = 0;
      for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<unsigned char>(message[at + (message[0] == 'l' ? i : 3 - i)]);
        value |= static_cast<std::uint32_t>(byte) << (8 * i);
      }
      return value;
    };
    if ((message[0] != 'l' && message[0] != 'B') || message[3] != 1) return false;
    const std::uint64_t fields = (word(12) + 7) / 8 * 8;
    const std::uint64_t size = 16 + fields + word(4);
    if (size > kMaxBytes - read) return false;
    if (!ReceiveUntil(fd, message, size, deadline)) return false;
    read += size;
    constexpr char kMethodReturn = 2, kError = 3;
    if (message[1] == kMethodReturn) return true;
    if (message[1] == kError) return false;
  }
  return false;
}

bool Answers(const SessionBusSocket& socket, Clock::time_point deadline) {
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
  // A bus answers OK (with its id) or REJECTED; then, told to begin, the answer to Hello.
  if (!SendAll(fd, Authentication(), deadline)) return false;
  std::string answer;
  while (answer.find("\r\n") == std::string::npos) {
    if (answer.size() >= 512 || !ReceiveUntil(fd, answer, answer.size() + 1, deadline)) {
      return false;
    }
  }
  if (answer.rfind("OK ", 0) != 0) return false;
  const std::size_t id = socket.entry.find(",guid=");
  if (id != std::string::npos && answer.compare(3, 32, socket.entry, id + 6, 32) != 0) {
    return false;  // another bus than the address names
  }
  return SendAll(fd, "BEGIN\r\n" + Hello(), deadline) && HelloAnswered(fd, deadline);
}

}  // namespace

std::vector<SessionBusSocket> SessionBusSockets(const std::string& address) {
  std::vector<SessionBusSocket> sockets;
  std::size_t start = 0;
  while (start <= address.size()) {
    const std::size_t end = std::min(address.find(';', start), address.size());
    if (auto socket = UnixSocketOf(address.substr(start, end - start))) {
      sockets.push_back(std::move(*socket));
    }
    start = end + 1;
  }
  return sockets;
}

std::string SessionBusAddress() {
  const QByteArray named = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  if (!named.isEmpty()) return named.toStdString();
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (runtime.isEmpty() || !QFileInfo::exists(runtime + QStringLiteral("/bus"))) return {};
  return "unix:path=" + QFile::encodeName(runtime + QStringLiteral("/bus")).toStdString();
}

namespace {
// An address of a transport libdbus does not have: a connection to it fails at once, and
// libdbus launches no bus for it, as it may when no address is named at all.
constexpr char kNoBus[] = "disabled:";
}  // namespace

SessionBusSearch::~SessionBusSearch() {
  if (thread_.joinable()) thread_.join();
}

void SessionBusSearch::Begin(std::chrono::milliseconds wait) {
  const std::string address = SessionBusAddress();
  qputenv("DBUS_SESSION_BUS_ADDRESS", kNoBus);
  if (address.empty()) return;
  thread_ = std::thread([this, address, wait] { found_ = AnsweringSessionBus(address, wait); });
}

std::optional<std::string> SessionBusSearch::Settle() {
  if (thread_.joinable()) thread_.join();
  if (found_) qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray::fromStdString(*found_));
  return found_;
}

std::optional<std::string> AnsweringSessionBus(const std::string& address,
                                               std::chrono::milliseconds wait) {
  const Clock::time_point deadline = Clock::now() + wait;
  const std::vector<SessionBusSocket> sockets = SessionBusSockets(address);
  for (std::size_t i = 0; i < sockets.size(); ++i) {
    // A bus that never answers takes only its share: an entry after it may answer.
    const Clock::time_point now = Clock::now();
    const auto share = (deadline - now) / static_cast<int>(sockets.size() - i);
    if (Answers(sockets[i], now + share)) return sockets[i].entry;
  }
  return std::nullopt;
}

}  // namespace qh::host
