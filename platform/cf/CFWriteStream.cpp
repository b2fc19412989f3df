/*
 * Implements the write stream calls as a thin layer over shared stream code. A creator checks its
 * arguments and wraps a file or buffer state in a stream object; later calls pass that object
 * together with the write stream class to the shared helpers, which find the state and act on it.
 */
#include "platform/cf/CFWriteStream.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/BufferOutput.h"
#include "platform/cf/FileOutput.h"
#include "platform/cf/TypeIds.h"
#include "platform/objc/Strings.h"

namespace cf {

// The static makes the class once, on first use, so creation and each later call name the same
// class.
Class writeStreamClass() {
  static const Class made = makeStreamClass("GullrakeWriteStream");
  return made;
}

CFWriteStreamRef newWriteStream(StreamState* state) {
  return static_cast<CFWriteStreamRef>(const_cast<void*>(newStream(writeStreamClass(), state)));
}

}  // namespace cf

extern "C" {

CFTypeID CFWriteStreamGetTypeID(void) { return cf::kWriteStreamTypeId; }

CFWriteStreamRef CFWriteStreamCreateWithFile(CFAllocatorRef, CFURLRef fileURL) {
  id url = cf::object(fileURL);
  // The null test comes first and covers a missing URL as well as one of another scheme.
  if (url == nullptr || objc::send<BOOL, "isFileURL">(url) == 0) return nullptr;
  return cf::newWriteStream(new cf::FileOutput(objc::text(objc::send<id, "path">(objc::send<id, "absoluteURL">(url)))));
}

CFWriteStreamRef CFWriteStreamCreateWithBuffer(CFAllocatorRef, uint8_t* buffer, CFIndex bufferCapacity) {
  // A null buffer is accepted only with capacity 0: null with 16 is refused, null with 0 makes a
  // stream.
  if (bufferCapacity < 0 || (buffer == nullptr && bufferCapacity > 0)) return nullptr;
  return cf::newWriteStream(new cf::BufferOutput(buffer, bufferCapacity));
}

Boolean CFWriteStreamSetProperty(CFWriteStreamRef stream, CFStringRef name, CFTypeRef value) {
  return cf::setStreamProperty(stream, cf::writeStreamClass(), name, value);
}

CFTypeRef CFWriteStreamCopyProperty(CFWriteStreamRef stream, CFStringRef name) {
  return cf::copyStreamProperty(stream, cf::writeStreamClass(), name);
}

Boolean CFWriteStreamOpen(CFWriteStreamRef stream) { return cf::openStream(stream, cf::writeStreamClass()); }

CFIndex CFWriteStreamWrite(CFWriteStreamRef stream, const uint8_t* buffer, CFIndex length) {
  cf::StreamState* state = cf::streamState(stream, cf::writeStreamClass());
  // Without a state there is nothing to write to, and -1 keeps that apart from a write of 0 bytes.
  return state == nullptr ? -1 : state->write(buffer, length);
}

Boolean CFWriteStreamCanAcceptBytes(CFWriteStreamRef stream) {
  cf::StreamState* state = cf::streamState(stream, cf::writeStreamClass());
  return state != nullptr && state->canAcceptBytes();
}

void CFWriteStreamClose(CFWriteStreamRef stream) { cf::closeStream(stream, cf::writeStreamClass()); }

CFStreamStatus CFWriteStreamGetStatus(CFWriteStreamRef stream) { return cf::streamStatus(stream, cf::writeStreamClass()); }

}  // extern "C"
