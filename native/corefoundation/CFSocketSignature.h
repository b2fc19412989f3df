// The far end of a socket connection as the platform names it: family, type, protocol and address,
// kept in the platform's own record (handed out by Reference) for the stream pairs. A signature
// never changes after it is made.
#pragma once

#include "native/corefoundation/CFData.h"
#include "platform/cf/CFSocket.h"
#include "platform/framework/runtime/MemoryBlock.h"

#include <cstdint>
#include <memory>
#include <string>

namespace CoreFoundation {

class CFSocketSignature {
 public:
  // No record: every member raises NilObjectException.
  CFSocketSignature() = default;
  // Each integer is kept as its low 32 bits; the signature holds the address wrapper (Nil allowed)
  // so that the reference in the record stays alive.
  CFSocketSignature(std::int64_t protocolFamily, std::int64_t socketType, std::int64_t protocol,
                    const std::shared_ptr<CFData>& address);
  // A copy of the platform record, with a wrapper of its own that retains the record's address
  // (one holding no reference when the record has none). NilObjectException for null.
  explicit CFSocketSignature(const ::CFSocketSignature* record);
  // A local-domain stream signature for the path (family 1, type 0, protocol 0); see
  // CFSocket::UnixDomainAddress for the paths refused.
  explicit CFSocketSignature(const std::string& path);
  virtual ~CFSocketSignature() = default;

  // The address of the record; it stays the same while the signature lives.
  virtual const void* Reference() const;

  std::int64_t protocolFamily() const { return record().protocolFamily; }
  std::int64_t socketType() const { return record().socketType; }
  std::int64_t protocol() const { return record().protocol; }
  // The held wrapper, else a new one that retains the record's address.
  std::shared_ptr<CFData> address() const;

 private:
  const ::CFSocketSignature& record() const;

  std::shared_ptr<MemoryBlock> mData;
  std::shared_ptr<CFData> mAddress;
};

}  // namespace CoreFoundation
