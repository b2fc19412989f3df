/*
 * Holds the status rules of streams and ties a StreamState to the Objective-C object that owns it.
 * The C-level helpers find the state through streamState and call its public methods, which check
 * the status before they reach a kind's do... methods. The kind's answer then moves the status on.
 */
#include "platform/cf/StreamState.h"

#include "platform/cf/Bridge.h"
#include "platform/objc/ClassBuilder.h"

namespace cf {

namespace {

void dealloc(id self, SEL s) {
  // The state goes first, while the object that holds its pointer still exists.
  delete stateOf<StreamState*>(self);
  deallocAs(objc::cls<"NSObject">(), self, s);
}

}  // namespace

Class makeStreamClass(const char* name) {
  return objc::ClassBuilder(name, "NSObject").method("dealloc", objc::implementation(dealloc), "v@:").registerClass();
}

CFTypeRef newStream(Class type, StreamState* state) {
  return state == nullptr ? nullptr : reference<CFTypeRef>(allocateWith(type, state));
}

StreamState* streamState(CFTypeRef stream, Class type) {
  id value = object(stream);
  // The class must match exactly, so a read stream given to a write function yields nullptr.
  return value != nullptr && object_getClass(value) == type ? stateOf<StreamState*>(value) : nullptr;
}

bool StreamState::open() {
  // A failed or closed stream cannot be opened again.
  if (status_ != kCFStreamStatusNotOpen) return false;
  status_ = doOpen() ? kCFStreamStatusOpen : kCFStreamStatusError;
  return status_ == kCFStreamStatusOpen;
}

void StreamState::close() {
  if (status_ == kCFStreamStatusClosed) return;
  const bool wasOpen = isOpen();
  // Called for unopened and failed streams too, so a kind's doClose must cope with never having
  // been opened.
  const bool closed = doClose();
  // An error outlasts closing, so the client can still see it.
  if (status_ == kCFStreamStatusError) return;
  // A failed close matters only if the stream was open; an unopened one ends up closed either way.
  status_ = wasOpen && !closed ? kCFStreamStatusError : kCFStreamStatusClosed;
}

CFIndex StreamState::counted(CFIndex done) {
  // A positive count leaves the stream open.
  if (done < 0) status_ = kCFStreamStatusError;
  else if (done == 0) status_ = kCFStreamStatusAtEnd;
  return done;
}

CFIndex StreamState::read(uint8_t* buffer, CFIndex length) {
  if (status_ == kCFStreamStatusAtEnd) return 0;
  if (status_ != kCFStreamStatusOpen || buffer == nullptr || length < 0) return -1;
  // A zero length is answered here, since a 0 from the kind would mark the end.
  return length == 0 ? 0 : counted(doRead(buffer, length));
}

CFIndex StreamState::write(const uint8_t* buffer, CFIndex length) {
  if (status_ == kCFStreamStatusAtEnd) return 0;
  // Unlike read(), a null buffer is accepted for a length of 0. Refused arguments leave the status
  // alone.
  if (status_ != kCFStreamStatusOpen || length < 0 || (buffer == nullptr && length > 0)) return -1;
  return length == 0 ? 0 : counted(doWrite(buffer, length));
}

bool StreamState::hasBytesAvailable() { return status_ == kCFStreamStatusOpen && doHasBytesAvailable(); }

bool StreamState::canAcceptBytes() { return status_ == kCFStreamStatusOpen && doCanAcceptBytes(); }

id StreamState::copyProperty(id) { return nullptr; }

bool StreamState::setProperty(id, id) { return false; }

Boolean openStream(CFTypeRef stream, Class type) {
  StreamState* state = streamState(stream, type);
  return state != nullptr && state->open();
}

void closeStream(CFTypeRef stream, Class type) {
  if (StreamState* state = streamState(stream, type)) state->close();
}

CFStreamStatus streamStatus(CFTypeRef stream, Class type) {
  StreamState* state = streamState(stream, type);
  return state == nullptr ? CFStreamStatus{kCFStreamStatusError} : state->status();
}

CFTypeRef copyStreamProperty(CFTypeRef stream, Class type, CFStringRef name) {
  StreamState* state = streamState(stream, type);
  // The property comes autoreleased; the extra retain gives the caller a reference to release.
  return state == nullptr ? nullptr : retained(state->copyProperty(object(name)));
}

Boolean setStreamProperty(CFTypeRef stream, Class type, CFStringRef name, CFTypeRef value) {
  StreamState* state = streamState(stream, type);
  return state != nullptr && state->setProperty(object(name), object(value));
}

bool isKey(id key, CFStringRef constant) { return CFEqual(reinterpret_cast<CFTypeRef>(key), constant) != 0; }

id numberValue(long long value) { return objc::send<id, "numberWithLongLong:">(objc::cls<"NSNumber">(), value); }

}  // namespace cf
