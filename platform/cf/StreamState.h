// The state behind a read or write stream (not part of the C API): its status moves from not open
// through open (and at end) to closed, or to error; what it reads or writes comes from a kind.
#pragma once

#include "platform/cf/CFStream.h"
#include "platform/objc/Message.h"

namespace cf {

class StreamState {
 public:
  StreamState() = default;
  StreamState(const StreamState&) = delete;
  StreamState& operator=(const StreamState&) = delete;
  virtual ~StreamState() = default;

  CFStreamStatus status() const { return status_; }
  // Only a stream that was never opened opens.
  bool open();
  void close();
  // -1 unless open (or at end); 0 marks the end.
  CFIndex read(uint8_t* buffer, CFIndex length);
  CFIndex write(const uint8_t* buffer, CFIndex length);
  bool hasBytesAvailable();
  bool canAcceptBytes();
  // An autoreleased value, or nil.
  virtual id copyProperty(id key);
  virtual bool setProperty(id key, id value);

 protected:
  virtual bool doOpen() = 0;
  // False when closing failed.
  virtual bool doClose() { return true; }
  // The kinds answer -1 for a failure, 0 at the end.
  virtual CFIndex doRead(uint8_t*, CFIndex) { return -1; }
  virtual CFIndex doWrite(const uint8_t*, CFIndex) { return -1; }
  virtual bool doHasBytesAvailable() { return false; }
  virtual bool doCanAcceptBytes() { return false; }
  bool isOpen() const { return status_ == kCFStreamStatusOpen || status_ == kCFStreamStatusAtEnd; }

 private:
  CFIndex counted(CFIndex done);

  CFStreamStatus status_ = kCFStreamStatusNotOpen;
};

// New stream objects (+1) of the two kinds, owning the state.
CFReadStreamRef newReadStream(StreamState* state);
CFWriteStreamRef newWriteStream(StreamState* state);

// A run-time class of stream objects that own a state and delete it when they go.
Class makeStreamClass(const char* name);
// A new stream object (+1) of such a class, owning the state; NULL for no state.
CFTypeRef newStream(Class type, StreamState* state);
// The state of a stream object of that class; nullptr for anything else.
StreamState* streamState(CFTypeRef stream, Class type);

// What the C functions of both kinds do on a stream of the class; a NULL stream or one of another
// class answers false, NULL or the error status.
Boolean openStream(CFTypeRef stream, Class type);
void closeStream(CFTypeRef stream, Class type);
CFStreamStatus streamStatus(CFTypeRef stream, Class type);
CFTypeRef copyStreamProperty(CFTypeRef stream, Class type, CFStringRef name);
Boolean setStreamProperty(CFTypeRef stream, Class type, CFStringRef name, CFTypeRef value);

// Whether the key is the property named by `constant`.
bool isKey(id key, CFStringRef constant);
id numberValue(long long value);

}  // namespace cf
