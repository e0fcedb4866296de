#pragma once

#include <sys/socket.h>
#include <sys/un.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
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

// The session bus the environment names: DBUS_SESSION_BUS_ADDRESS, else the socket at its
// usual place ($XDG_RUNTIME_DIR/bus). Empty without one: asking would make libdbus launch a
// bus of its own.
std::string SessionBusAddress();

// The search for the session bus that answers, begun as the program starts, on a thread of its
// own, and settled before Qt starts. Qt's platform plugins ask the session bus from the UI
// thread (the accessibility bridge, the desktop portal) and wait for its Hello without a useful
// bound, at whatever the environment names: settled, the environment names just the entry that
// answered, or, when none did, an address that fails at once, so that Qt's own calls never
// reach a bus that has not answered.
class SessionBusSearch {
 public:
  SessionBusSearch() = default;
  ~SessionBusSearch();
  SessionBusSearch(const SessionBusSearch&) = delete;
  SessionBusSearch& operator=(const SessionBusSearch&) = delete;

  // Reads the address and starts trying it, for at most `wait`. Until it settles, the
  // environment names no bus. Before any other thread runs: it changes the environment.
  void Begin(std::chrono::milliseconds wait);
  // Waits for the search (at most what is left of `wait`, and only when a bus is slow to
  // answer: a bus that answers does so in a millisecond), names its outcome in the environment
  // and returns the entry that answered.
  std::optional<std::string> Settle();

 private:
  std::thread thread_;
  std::optional<std::string> found_;
};

}  // namespace qh::host
