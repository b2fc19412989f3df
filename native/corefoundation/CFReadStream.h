// Read streams on files, byte blocks and sockets. A stream on a byte block reads a copy of the
// block's bytes, so changing the block afterwards changes nothing the stream reads.
#pragma once

#include "native/corefoundation/CFStream.h"
#include "platform/cf/CFReadStream.h"

namespace CoreFoundation {

class CFURL;

class CFReadStream : public CFStream {
 public:
  CFReadStream(CFTypeRef reference, bool hasOwnership);
  // The read half of a pair on the connected socket.
  explicit CFReadStream(CFSocketNativeHandle socket);
  // NilObjectException for a Nil URL or block.
  explicit CFReadStream(const CFURL* url);
  explicit CFReadStream(const std::shared_ptr<MemoryBlock>& data);
  ~CFReadStream() override;

  void Close() override;
  std::shared_ptr<CFType> GetProperty(const std::string& key) const override;
  bool Open() override;
  bool SetProperty(const std::string& key, const std::shared_ptr<CFType>& value) override;
  // Whether a read would not wait.
  bool HasDataAvailable() const;
  // Reads up to `count` bytes (at least one) into `text`: True with "" at the end, False with ""
  // after an error.
  bool Read(std::int64_t count, std::string& text);

  std::uint64_t Event_ClassID() const override { return ClassID(); }
  static std::uint64_t ClassID();

 protected:
  std::int64_t GetStatus() const override;

 private:
  struct Copied {};
  CFReadStream(const std::shared_ptr<MemoryBlock>& copy, Copied);
  CFReadStreamRef stream() const { return static_cast<CFReadStreamRef>(const_cast<void*>(Handle())); }
};

}  // namespace CoreFoundation
