#include "native/corefoundation/CFSocket.h"

#include "platform/framework/runtime/Exceptions.h"

#include <sys/socket.h>
#include <sys/un.h>

#include <cstddef>
#include <cstring>

namespace CoreFoundation {

std::shared_ptr<CFData> CFSocket::UnixDomainAddress(const std::string& path) {
  if (path.size() >= sizeof(sockaddr_un::sun_path)) {
    throw InvalidArgumentException("CFSocket.UnixDomainAddress: the path has " + std::to_string(path.size()) +
                                   " bytes; a local socket's path holds fewer than " +
                                   std::to_string(sizeof(sockaddr_un::sun_path)) + ".");
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.data(), path.size());
  const std::size_t length = offsetof(sockaddr_un, sun_path) + path.size() + 1;
  return std::make_shared<CFData>(MemoryBlock(std::string(reinterpret_cast<const char*>(&address), length)));
}

}  // namespace CoreFoundation
