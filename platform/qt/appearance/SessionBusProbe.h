#pragma once

#include <sys/socket.h>
#include <sys/un.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace qh::host {

// One Unix socket a session bus address names (a path or an abstract name, %-escapes undone),
// with that entry written as an address of its own (and the bus's id, when the entry gives it).
struct SessionBusSocket {
  sockaddr_un address{};
  socklen_t length = 0;
  std::string entry;
};

// The Unix sockets `address` names (DBUS_SESSION_BUS_ADDRESS's syntax: entries split by ';'),
// in its order. Entries of other transports are left out (a bus over TCP does not take the
// authentication a Unix socket carries), and so are those that fit no socket address.
std::vector<SessionBusSocket> SessionBusSockets(const std::string& address);

// The first of those sockets where a bus answers: it takes a connection, accepts our
// authentication and answers Hello, all within `wait` (each entry in turn may take its share of
// what is left). Its entry, for a connection to be made to just that socket; none when no bus
// answers. Blocks for at most `wait`, so it belongs off the UI thread; touches no Qt object. A
// bus that takes the connection (or the authentication) and never answers would otherwise hold
// whoever first asks Qt for it: Qt waits for Hello for 25 seconds.
std::optional<std::string> AnsweringSessionBus(const std::string& address,
                                               std::chrono::milliseconds wait);

}  // namespace qh::host
