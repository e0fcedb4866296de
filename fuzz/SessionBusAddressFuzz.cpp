// DBUS_SESSION_BUS_ADDRESS: whatever it says, each socket address taken from it fits its
// structure, and names a path or an abstract name of what was written.
#include <sys/un.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/qt/appearance/SessionBusProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string address(reinterpret_cast<const char*>(data), size);
  for (const qh::host::SessionBusSocket& socket : qh::host::SessionBusSockets(address)) {
    if (socket.address.sun_family != AF_UNIX || socket.length > sizeof(sockaddr_un) ||
        socket.length <= offsetof(sockaddr_un, sun_path) || socket.entry.rfind("unix:", 0) != 0) {
      __builtin_trap();
    }
  }
  return 0;
}
