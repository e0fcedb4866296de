#pragma once

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

// Servers that take a client's connection and then leave it hanging: what the program meets in
// a display or a session bus that stopped answering.
namespace qh::host::testing {

// A Unix socket at `path` (raw bytes) that takes connections (the kernel's backlog) and never
// says a word. -1 when it cannot be made there.
inline int SilentServer(const std::string& path) {
  const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  if (server < 0 || ::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(server, 8) != 0) {
    if (server >= 0) ::close(server);
    return -1;
  }
  return server;
}

// The same on the loopback address over TCP; its port goes to `port`.
inline int SilentTcpServer(int& port) {
  const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (server < 0 || ::bind(server, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(server, 8) != 0 ||
      ::getsockname(server, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (server >= 0) ::close(server);
    return -1;
  }
  port = ntohs(address.sin_port);
  return server;
}

// Whether a client connects to the listening `server` within `milliseconds`.
inline bool ClientConnects(int server, int milliseconds) {
  pollfd waiting{server, POLLIN, 0};
  return ::poll(&waiting, 1, milliseconds) == 1;
}

// A "session bus" on a Unix socket at `path` that accepts every client's authentication (it
// answers the first line with OK) and then says nothing more, whatever it is asked.
class BusThatOnlyAuthenticates {
 public:
  explicit BusThatOnlyAuthenticates(const std::string& path) : server_(SilentServer(path)) {
    if (server_ < 0 || ::pipe2(stop_, O_CLOEXEC) != 0) return;
    thread_ = std::thread([this] { Serve(); });
  }
  ~BusThatOnlyAuthenticates() {
    if (thread_.joinable()) {
      ::close(stop_[1]);
      thread_.join();
      ::close(stop_[0]);
    }
    if (server_ >= 0) ::close(server_);
  }
  BusThatOnlyAuthenticates(const BusThatOnlyAuthenticates&) = delete;
  BusThatOnlyAuthenticates& operator=(const BusThatOnlyAuthenticates&) = delete;

  bool Listening() const { return thread_.joinable(); }

 private:
  struct Client {
    int fd;
    std::string heard;
    bool answered = false;
  };

  void Serve() {
    std::vector<Client> clients;
    for (;;) {
      std::vector<pollfd> watched = {{stop_[0], POLLIN, 0}, {server_, POLLIN, 0}};
      for (const Client& c : clients) watched.push_back({c.fd, POLLIN, 0});
      if (::poll(watched.data(), watched.size(), -1) < 0) continue;
      if (watched[0].revents != 0) break;
      // Backwards, so that a client that went away can be dropped on the way.
      for (std::size_t i = clients.size(); i-- > 0;) {
        Client& c = clients[i];
        if (watched[i + 2].revents == 0) continue;
        char buffer[512];
        const ssize_t got = ::read(c.fd, buffer, sizeof buffer);
        if (got <= 0) {
          ::close(c.fd);
          clients.erase(clients.begin() + static_cast<std::ptrdiff_t>(i));
          continue;
        }
        if (c.answered) continue;  // heard, and never answered
        c.heard.append(buffer, static_cast<std::size_t>(got));
        if (c.heard.find("\r\n") != std::string::npos) {
          static const char kOk[] = "OK 0123456789abcdef0123456789abcdef\r\n";
          [[maybe_unused]] const ssize_t sent = ::send(c.fd, kOk, sizeof kOk - 1, MSG_NOSIGNAL);
          c.answered = true;
        }
      }
      if (watched[1].revents != 0) {
        const int fd = ::accept4(server_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) clients.push_back({fd, {}, false});
      }
    }
    for (const Client& c : clients) ::close(c.fd);
  }

  int server_;
  int stop_[2] = {-1, -1};
  std::thread thread_;
};

}  // namespace qh::host::testing
