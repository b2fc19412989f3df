// What read and write streams share: their status as predicates, the platform's property keys and
// the pairs of connected streams on sockets. Streams are made as one of the two kinds; a stream
// holding no reference (a failed create) answers False, 0, -1, "" or an empty wrapper.
#pragma once

#include "native/corefoundation/CFType.h"
#include "native/corefoundation/CoreFoundation.h"
#include "platform/cf/CFStream.h"
#include "platform/framework/runtime/MemoryBlock.h"

#include <memory>
#include <string>

namespace CoreFoundation {

class CFReadStream;
class CFSocketSignature;
class CFWriteStream;

class CFStream : public CFType {
 public:
  // The base does nothing here and answers Nil or False; each kind calls its platform function.
  virtual void Close() {}
  // The kinds: the value under the key; an empty wrapper when the stream has none.
  virtual std::shared_ptr<CFType> GetProperty(const std::string&) const { return nullptr; }
  virtual bool Open() { return false; }
  // The kinds: NilObjectException for a Nil value.
  virtual bool SetProperty(const std::string&, const std::shared_ptr<CFType>&) { return false; }

  // The platform status (0 not open ... 5 at end, 6 closed, 7 error).
  std::int64_t Status() const { return GetStatus(); }
  bool HadError() const { return Status() == kCFStreamStatusError; }
  // At end, closed or failed.
  bool IsAtEnd() const { return Status() >= kCFStreamStatusAtEnd; }
  // Open, reading, writing or at end.
  bool IsOpen() const { return Status() >= kCFStreamStatusOpen && Status() <= kCFStreamStatusAtEnd; }

  // The platform's property keys, fetched on first use; null when that fetch failed.
  static CFStringRef kPropertyAppendToFile();
  static CFStringRef kPropertyDataWritten();
  static CFStringRef kPropertyFileCurrentOffset();
  static CFStringRef kPropertySocketNativeHandle();
  static CFStringRef kPropertySocketRemoteHostName();
  static CFStringRef kPropertySocketRemotePortNumber();

  // Both arguments are replaced, also by wrappers holding no reference when the pair is not made.
  // The port reaches the platform as its low 32 bits.
  static void NewBoundPairFromHostAddress(const std::string& host, std::int64_t port,
                                          std::shared_ptr<CFReadStream>& readStream,
                                          std::shared_ptr<CFWriteStream>& writeStream);
  static void NewBoundPairFromNativeSocket(CFSocketNativeHandle socket, std::shared_ptr<CFReadStream>& readStream,
                                           std::shared_ptr<CFWriteStream>& writeStream);
  // NilObjectException for a Nil signature.
  static void NewBoundPairFromSocket(const std::shared_ptr<CFSocketSignature>& signature,
                                     std::shared_ptr<CFReadStream>& readStream,
                                     std::shared_ptr<CFWriteStream>& writeStream);

 protected:
  CFStream(CFTypeRef reference, bool hasOwnership, CFTypeID expected, std::shared_ptr<MemoryBlock> data = nullptr)
      : CFType(reference, hasOwnership, expected), mData(std::move(data)) {}
  // The kind's platform status; 0 for a class without one.
  virtual std::int64_t GetStatus() const { return 0; }
  // The value's reference; NilObjectException for Nil.
  static CFTypeRef ValueReference(const std::shared_ptr<CFType>& value);

  // The stream's own fixed buffer behind a stream on a byte block, Nil for other streams.
  std::shared_ptr<MemoryBlock> mData;

 private:
  static void MakePair(CFReadStreamRef read, CFWriteStreamRef write, std::shared_ptr<CFReadStream>& readStream,
                       std::shared_ptr<CFWriteStream>& writeStream);
};

}  // namespace CoreFoundation
