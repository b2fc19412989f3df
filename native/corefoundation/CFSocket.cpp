/*
 * Turns a file-system path into the bytes of a local socket address, held in a data wrapper. A
 * six-byte path such as /tmp/s gives nine bytes; one that does not fit raises instead.
 */
#include "native/corefoundation/CFSocket.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/LocalSocketAddress.h"

namespace CoreFoundation {

std::shared_ptr<CFData> CFSocket::UnixDomainAddress(const std::string& path) {
  const auto address = LocalSocketAddress::Of(path);
  if (!address) {
    throw InvalidArgumentException("CFSocket.UnixDomainAddress: the path has " + std::to_string(path.size()) +
                                   " bytes; a local socket's path holds fewer than " +
                                   std::to_string(LocalSocketAddress::PathRoom()) + ".");
  }
  return std::make_shared<CFData>(MemoryBlock(*address));
}

}  // namespace CoreFoundation
