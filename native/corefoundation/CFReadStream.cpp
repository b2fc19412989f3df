/*
 * Wraps a platform read stream made from a socket, a file URL or a block of bytes. Callers open
 * it, read chunks until an empty one arrives and may close it early; destruction closes it in any
 * case. For byte blocks a private copy is made first and kept with the stream, which reads
 * directly from that memory.
 */
#include "native/corefoundation/CFReadStream.h"

#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CFURL.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/MemoryBlock.h"


namespace CoreFoundation {

namespace {

CFReadStreamRef socketStream(CFSocketNativeHandle socket) {
  CFReadStreamRef made = nullptr;
  // Passing null for the last argument requests just the reading half of the pair.
  CFStreamCreatePairWithSocket(nullptr, socket.descriptor, &made, nullptr);
  return made;
}

CFURLRef fileURL(const CFURL* url) {
  if (url == nullptr) throw NilObjectException("CFReadStream: the URL is Nil.");
  return static_cast<CFURLRef>(url->Handle());
}

std::shared_ptr<MemoryBlock> fixedCopy(const std::shared_ptr<MemoryBlock>& data) {
  if (data == nullptr) throw NilObjectException("CFReadStream: the byte block is Nil.");
  // The copy detaches the stream from the caller's block, so later changes or resizing there
  // cannot disturb bytes still to be read.
  return std::make_shared<MemoryBlock>(data->ToString());
}

CFStringRef key(const CFString& text) { return static_cast<CFStringRef>(text.Handle()); }

}  // namespace

CFReadStream::CFReadStream(CFTypeRef reference, bool hasOwnership) : CFStream(reference, hasOwnership, ClassID()) {}

CFReadStream::CFReadStream(CFSocketNativeHandle socket) : CFReadStream(socketStream(socket), true) {}

CFReadStream::CFReadStream(const CFURL* url) : CFReadStream(CFReadStreamCreateWithFile(nullptr, fileURL(url)), true) {}

// The copy goes through a second constructor because it is needed twice: for its address and size,
// and as the owner that the base keeps.
CFReadStream::CFReadStream(const std::shared_ptr<MemoryBlock>& data) : CFReadStream(fixedCopy(data), Copied{}) {}

// The platform reads the copy in place and never frees it; the copy lives as long as the wrapper.
CFReadStream::CFReadStream(const std::shared_ptr<MemoryBlock>& copy, Copied)
    : CFStream(CFReadStreamCreateWithBytesNoCopy(nullptr, copy->Data(), static_cast<CFIndex>(copy->Size()),
                                                 ::kCFAllocatorNull),
               true, ClassID(), copy) {}

// Closing does not depend on ownership, so a wrapper around a borrowed reference ends that stream
// as well. It must happen here, while the base still holds the reference.
CFReadStream::~CFReadStream() { Close(); }

std::uint64_t CFReadStream::ClassID() {
  static const std::uint64_t id = CFReadStreamGetTypeID();
  return id;
}

// 0 is also the platform's code for a stream that is not open.
std::int64_t CFReadStream::GetStatus() const { return stream() == nullptr ? 0 : CFReadStreamGetStatus(stream()); }

void CFReadStream::Close() {
  if (stream() != nullptr) CFReadStreamClose(stream());
}

bool CFReadStream::Open() { return stream() != nullptr && CFReadStreamOpen(stream()) != 0; }

std::shared_ptr<CFType> CFReadStream::GetProperty(const std::string& name) const {
  // The property arrives as a copy, so the new wrapper owns it.
  return NewObject(stream() == nullptr ? nullptr : CFReadStreamCopyProperty(stream(), key(CFString(name))), true, 0);
}

bool CFReadStream::SetProperty(const std::string& name, const std::shared_ptr<CFType>& value) {
  CFTypeRef reference = ValueReference(value);
  return stream() != nullptr && CFReadStreamSetProperty(stream(), key(CFString(name)), reference) != 0;
}

bool CFReadStream::HasDataAvailable() const { return stream() != nullptr && CFReadStreamHasBytesAvailable(stream()) != 0; }

bool CFReadStream::Read(std::int64_t count, std::string& text) {
  text.clear();
  if (stream() == nullptr) return false;
  // A count below 1 is raised to 1, so a read always has room for a byte and a 0 result can mean
  // the end.
  MemoryBlock buffer(static_cast<std::size_t>(std::max<std::int64_t>(count, 1)));
  const CFIndex got = CFReadStreamRead(stream(), buffer.Data(), static_cast<CFIndex>(buffer.Size()));
  // A negative result is an error. With 4 bytes left, a read of 10 gives those 4 and true, and the
  // next gives true with empty text, which marks the end.
  if (got < 0) return false;
  text.assign(reinterpret_cast<const char*>(buffer.Data()), static_cast<std::size_t>(got));
  return true;
}

}  // namespace CoreFoundation
