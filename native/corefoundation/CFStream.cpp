/*
 * Creates connected read and write streams from a host, a native socket or a signature, and hands
 * out the platform's property keys. Each pair function starts with two null references, lets the
 * platform fill them and leaves the wrapping to MakePair. Each key is looked up at most once and
 * kept in a static of its own.
 */
#include "native/corefoundation/CFStream.h"

#include "native/corefoundation/CFBundle.h"
#include "native/corefoundation/CFReadStream.h"
#include "native/corefoundation/CFSocketSignature.h"
#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CFWriteStream.h"
#include "platform/framework/runtime/Exceptions.h"

namespace CoreFoundation {

namespace {

// A constant fetched once; a fetch that raised leaves it null for good.
struct CachedConstant {
  bool fetched = false;
  CFStringRef value = nullptr;
};

CFStringRef cached(CachedConstant& constant, const char* name) {
  if (!constant.fetched) {
    // Set before the fetch: if CFConstant raises, the first caller gets the exception and later
    // ones get null without another try.
    constant.fetched = true;
    constant.value = CFConstant(name);
  }
  return constant.value;
}

}  // namespace

// The reference is borrowed, so the value must outlive its use. Only a Nil pointer raises; a
// wrapper holding no reference gives null.
CFTypeRef CFStream::ValueReference(const std::shared_ptr<CFType>& value) {
  if (value == nullptr) throw NilObjectException("CFStream.SetProperty: the value is Nil.");
  return value->Handle();
}

// Each expansion has its own static, so one key's failed fetch does not affect the others.
#define STREAM_KEY(member, name)     \
  CFStringRef CFStream::member() {   \
    static CachedConstant constant;  \
    return cached(constant, name);   \
  }

STREAM_KEY(kPropertyAppendToFile, "kCFStreamPropertyAppendToFile")
STREAM_KEY(kPropertyDataWritten, "kCFStreamPropertyDataWritten")
STREAM_KEY(kPropertyFileCurrentOffset, "kCFStreamPropertyFileCurrentOffset")
STREAM_KEY(kPropertySocketNativeHandle, "kCFStreamPropertySocketNativeHandle")
STREAM_KEY(kPropertySocketRemoteHostName, "kCFStreamPropertySocketRemoteHostName")
STREAM_KEY(kPropertySocketRemotePortNumber, "kCFStreamPropertySocketRemotePortNumber")

#undef STREAM_KEY

void CFStream::MakePair(CFReadStreamRef read, CFWriteStreamRef write, std::shared_ptr<CFReadStream>& readStream,
                        std::shared_ptr<CFWriteStream>& writeStream) {
  // Both wrappers are made before either argument is changed, so an exception here leaves the
  // caller's two streams as they were. The create functions return owned references, hence true.
  auto madeRead = std::make_shared<CFReadStream>(read, true);
  auto madeWrite = std::make_shared<CFWriteStream>(write, true);
  readStream = std::move(madeRead);
  writeStream = std::move(madeWrite);
}

void CFStream::NewBoundPairFromHostAddress(const std::string& host, std::int64_t port,
                                           std::shared_ptr<CFReadStream>& readStream,
                                           std::shared_ptr<CFWriteStream>& writeStream) {
  CFReadStreamRef read = nullptr;
  CFWriteStreamRef write = nullptr;
  // The temporary CFString lives until the call has returned, which keeps the host string valid
  // during it.
  CFStreamCreatePairWithSocketToHost(nullptr, static_cast<CFStringRef>(CFString(host).Handle()),
                                     static_cast<UInt32>(port), &read, &write);
  MakePair(read, write, readStream, writeStream);
}

void CFStream::NewBoundPairFromNativeSocket(CFSocketNativeHandle socket, std::shared_ptr<CFReadStream>& readStream,
                                            std::shared_ptr<CFWriteStream>& writeStream) {
  CFReadStreamRef read = nullptr;
  CFWriteStreamRef write = nullptr;
  CFStreamCreatePairWithSocket(nullptr, socket.descriptor, &read, &write);
  MakePair(read, write, readStream, writeStream);
}

void CFStream::NewBoundPairFromSocket(const std::shared_ptr<CFSocketSignature>& signature,
                                      std::shared_ptr<CFReadStream>& readStream,
                                      std::shared_ptr<CFWriteStream>& writeStream) {
  if (signature == nullptr) throw NilObjectException("CFStream.NewBoundPairFromSocket: the signature is Nil.");
  CFReadStreamRef read = nullptr;
  CFWriteStreamRef write = nullptr;
  CFStreamCreatePairWithPeerSocketSignature(nullptr, static_cast<const ::CFSocketSignature*>(signature->Reference()),
                                            &read, &write);
  MakePair(read, write, readStream, writeStream);
}

}  // namespace CoreFoundation
