// Socket addresses for the platform's socket signatures.
#pragma once

#include "native/corefoundation/CFData.h"

#include <memory>
#include <string>

namespace CoreFoundation {

class CFSocket {
 public:
  CFSocket() = delete;

  // The local-domain socket address of the path as the system lays it out: a 2-byte family, the
  // path's UTF-8 bytes and a zero (n + 3 bytes). A path too long for the system's path field
  // (108 bytes or more) raises InvalidArgumentException.
  static std::shared_ptr<CFData> UnixDomainAddress(const std::string& path);
};

}  // namespace CoreFoundation
