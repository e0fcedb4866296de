#pragma once

#include <chrono>
#include <string>

namespace qh::host {

// Whether the session bus at `address` (DBUS_SESSION_BUS_ADDRESS's syntax) answers: one of its
// Unix sockets (a path or an abstract name) takes a connection and accepts our authentication
// within `wait`. Blocks for at most `wait`, so it belongs off the UI thread; touches no Qt
// object. A bus that takes the connection and never answers would otherwise hold whoever first
// asks Qt for the session bus.
bool SessionBusAnswers(const std::string& address, std::chrono::milliseconds wait);

}  // namespace qh::host
