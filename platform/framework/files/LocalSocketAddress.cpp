/*
 * Lays out a socket address as raw bytes that end right after the path's closing zero, which the
 * zeroed struct supplies, instead of at the struct's full size.
 */
#include "platform/framework/files/LocalSocketAddress.h"

#include <sys/socket.h>
#include <sys/un.h>

#include <cstring>

namespace LocalSocketAddress {

std::size_t PathRoom() { return sizeof(sockaddr_un::sun_path); }

std::optional<std::string> Of(const std::string& path) {
  if (path.size() >= PathRoom()) return std::nullopt;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.data(), path.size());
  // With sun_path at offset 2, "/tmp/s" gives 2 + 6 + 1 = 9 bytes.
  const std::size_t length = offsetof(sockaddr_un, sun_path) + path.size() + 1;
  return std::string(reinterpret_cast<const char*>(&address), length);
}

}  // namespace LocalSocketAddress
