/*
 * Gives read streams their C interface over a shared stream layer. A create function builds an
 * input state for a file or for bytes and wraps it in an object of one class; the later calls pass
 * that class along with the stream to reach the state again. A stream has to be opened before it
 * is read.
 */
#include "platform/cf/CFReadStream.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/BytesInput.h"
#include "platform/cf/FileInput.h"
#include "platform/cf/TypeIds.h"
#include "platform/objc/Strings.h"

namespace cf {

// The class is made on first use and kept, so creation and lookup both work with the same Class
// value.
Class readStreamClass() {
  static const Class made = makeStreamClass("GullrakeReadStream");
  return made;
}

CFReadStreamRef newReadStream(StreamState* state) {
  return static_cast<CFReadStreamRef>(const_cast<void*>(newStream(readStreamClass(), state)));
}

}  // namespace cf

extern "C" {

CFTypeID CFReadStreamGetTypeID(void) { return cf::kReadStreamTypeId; }

CFReadStreamRef CFReadStreamCreateWithFile(CFAllocatorRef, CFURLRef fileURL) {
  id url = cf::object(fileURL);
  if (url == nullptr || objc::send<BOOL, "isFileURL">(url) == 0) return nullptr;
  // absoluteURL resolves a relative URL against its base before the path is taken: "b.txt" on a
  // base of /tmp/ gives /tmp/b.txt.
  return cf::newReadStream(new cf::FileInput(objc::text(objc::send<id, "path">(objc::send<id, "absoluteURL">(url)))));
}

CFReadStreamRef CFReadStreamCreateWithBytesNoCopy(CFAllocatorRef, const uint8_t* bytes, CFIndex length,
                                                  CFAllocatorRef bytesDeallocator) {
  // A null pointer with length 0 is accepted as an empty stream. When this test refuses the
  // arguments the bytes are left alone, and freeing them remains the caller's task.
  if (length < 0 || (bytes == nullptr && length > 0)) return nullptr;
  return cf::newReadStream(new cf::BytesInput(bytes, length, bytesDeallocator != kCFAllocatorNull));
}

Boolean CFReadStreamOpen(CFReadStreamRef stream) { return cf::openStream(stream, cf::readStreamClass()); }

void CFReadStreamClose(CFReadStreamRef stream) { cf::closeStream(stream, cf::readStreamClass()); }

CFStreamStatus CFReadStreamGetStatus(CFReadStreamRef stream) { return cf::streamStatus(stream, cf::readStreamClass()); }

CFIndex CFReadStreamRead(CFReadStreamRef stream, uint8_t* buffer, CFIndex length) {
  cf::StreamState* state = cf::streamState(stream, cf::readStreamClass());
  // Without a state the answer is -1, not 0, because 0 would pass for the end of the data.
  return state == nullptr ? -1 : state->read(buffer, length);
}

Boolean CFReadStreamHasBytesAvailable(CFReadStreamRef stream) {
  cf::StreamState* state = cf::streamState(stream, cf::readStreamClass());
  return state != nullptr && state->hasBytesAvailable();
}

CFTypeRef CFReadStreamCopyProperty(CFReadStreamRef stream, CFStringRef name) {
  return cf::copyStreamProperty(stream, cf::readStreamClass(), name);
}

Boolean CFReadStreamSetProperty(CFReadStreamRef stream, CFStringRef name, CFTypeRef value) {
  return cf::setStreamProperty(stream, cf::readStreamClass(), name, value);
}

}  // extern "C"
