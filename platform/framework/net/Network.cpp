/*
 * Walks the interface list until one qualifies, then frees the list; a failed query counts as not
 * connected.
 */
#include "platform/framework/net/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace System::Network {

bool IsConnected() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool connected = false;
  for (ifaddrs* at = interfaces; at != nullptr && !connected; at = at->ifa_next) {
    unsigned flags = at->ifa_flags;
    // An entry without an address does not count, even when up and running.
    connected = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0 && at->ifa_addr != nullptr;
  }
  freeifaddrs(interfaces);
  return connected;
}

}  // namespace System::Network
