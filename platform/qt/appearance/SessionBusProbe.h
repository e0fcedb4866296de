#pragma once

#include <sys/socket.h>
#include <sys/un.h>

#include <chrono>
#include <optional>
#include <string>

namespace qh::host {

// Whether the session bus at `address` (DBUS_SESSION_BUS_ADDRESS's syntax) answers: one of its
// Unix sockets (a path or an abstract name) takes a connection and accepts our authentication
// within `wait`. Blocks for at most `wait`, so it belongs off the UI thread; touches no Qt
// object. A bus that takes the connection and never answers would otherwise hold whoever first
// asks Qt for the session bus.
bool SessionBusAnswers(const std::string& address, std::chrono::milliseconds wait);

// A Unix socket's address, as connect() takes it.
struct UnixSocketAddress {
  sockaddr_un address{};
  socklen_t length = 0;
};
// The first Unix socket `address` names (a path or an abstract name, %-escapes undone); none
// when it names none that fits a socket address.
std::optional<UnixSocketAddress> FirstUnixSocket(const std::string& address);

}  // namespace qh::host
