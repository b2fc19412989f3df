/*
 * Wraps Core Foundation write streams made from an existing reference, a connected socket, a file
 * URL or a byte block. The constructors end in a CFStream that holds the native stream, and the
 * methods here test that stream for null before calling the platform. For byte blocks the native
 * stream fills a private buffer, and Write then carries the new bytes over to the caller's block,
 * using mWritten as the shared position in both. A stream must be opened before it takes bytes,
 * and destruction closes it.
 */
#include "native/corefoundation/CFWriteStream.h"

#include "native/corefoundation/CFBoolean.h"
#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CFURL.h"
#include "platform/framework/runtime/Exceptions.h"

#include <algorithm>
#include <cstring>

namespace CoreFoundation {

namespace {

CFWriteStreamRef socketStream(CFSocketNativeHandle socket) {
  CFWriteStreamRef made = nullptr;
  // The null third argument asks for no read half. If the call makes nothing, the result stays
  // null and the wrapper is empty.
  CFStreamCreatePairWithSocket(nullptr, socket.descriptor, nullptr, &made);
  return made;
}

CFURLRef fileURL(const CFURL* url) {
  if (url == nullptr) throw NilObjectException("CFWriteStream: the URL is Nil.");
  return static_cast<CFURLRef>(url->Handle());
}

// Runs before the private constructor dereferences the buffer, so a Nil block raises here instead.
std::shared_ptr<MemoryBlock> fixedBuffer(const std::shared_ptr<MemoryBlock>& data) {
  if (data == nullptr) throw NilObjectException("CFWriteStream: the byte block is Nil.");
  return std::make_shared<MemoryBlock>(data->ToString());
}

// The reference still belongs to the CFString, so the wrapper must outlive its use. The
// temporaries passed below live until the end of the full expression, which covers the platform
// call.
CFStringRef key(const CFString& text) { return static_cast<CFStringRef>(text.Handle()); }

}  // namespace

CFWriteStream::CFWriteStream(CFTypeRef reference, bool hasOwnership) : CFStream(reference, hasOwnership, ClassID()) {}

CFWriteStream::CFWriteStream(CFSocketNativeHandle socket) : CFWriteStream(socketStream(socket), true) {}

CFWriteStream::CFWriteStream(const CFURL* url, bool append)
    : CFWriteStream(CFWriteStreamCreateWithFile(nullptr, fileURL(url)), true) {
  if (append) SetProperty(NotRetainedStringValue(kPropertyAppendToFile()), CFBoolean::GetTrue());
}

CFWriteStream::CFWriteStream(const std::shared_ptr<MemoryBlock>& data) : CFWriteStream(fixedBuffer(data), data) {}

CFWriteStream::CFWriteStream(const std::shared_ptr<MemoryBlock>& buffer, const std::shared_ptr<MemoryBlock>& target)
    : CFStream(CFWriteStreamCreateWithBuffer(nullptr, buffer->Data(), static_cast<CFIndex>(buffer->Size())), true,
               ClassID(), buffer),
      mTarget(target) {}

CFWriteStream::~CFWriteStream() { Close(); }

std::uint64_t CFWriteStream::ClassID() {
  static const std::uint64_t id = CFWriteStreamGetTypeID();
  return id;
}

std::int64_t CFWriteStream::GetStatus() const { return stream() == nullptr ? 0 : CFWriteStreamGetStatus(stream()); }

void CFWriteStream::Close() {
  if (stream() != nullptr) CFWriteStreamClose(stream());
}

bool CFWriteStream::Open() { return stream() != nullptr && CFWriteStreamOpen(stream()) != 0; }

std::shared_ptr<CFType> CFWriteStream::GetProperty(const std::string& name) const {
  return NewObject(stream() == nullptr ? nullptr : CFWriteStreamCopyProperty(stream(), key(CFString(name))), true, 0);
}

bool CFWriteStream::SetProperty(const std::string& name, const std::shared_ptr<CFType>& value) {
  CFTypeRef reference = ValueReference(value);
  return stream() != nullptr && CFWriteStreamSetProperty(stream(), key(CFString(name)), reference) != 0;
}

bool CFWriteStream::IsReady() const { return stream() != nullptr && CFWriteStreamCanAcceptBytes(stream()) != 0; }

std::int64_t CFWriteStream::Write(const std::string& text) {
  if (stream() == nullptr) return -1;
  const CFIndex taken =
      CFWriteStreamWrite(stream(), reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<CFIndex>(text.size()));
  if (taken > 0 && mTarget != nullptr) {
    // A block of 10 bytes shrunk to 4 and then given a 6-byte write has reach 4: four bytes are
    // copied and mWritten becomes 6. A further 2 bytes give reach 4 again, below mWritten, so
    // nothing is copied and the subtraction cannot wrap.
    const std::size_t reach = std::min(mWritten + static_cast<std::size_t>(taken), mTarget->Size());
    if (reach > mWritten) std::memcpy(mTarget->Data() + mWritten, mData->Data() + mWritten, reach - mWritten);
    mWritten += static_cast<std::size_t>(taken);
  }
  return taken;
}

}  // namespace CoreFoundation
