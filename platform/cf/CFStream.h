// What read and write streams share: their status, their property keys and the pairs of streams on
// sockets. A socket stream never waits without bound: connecting, reading and writing each give up
// with the error status after kCFStreamSocketWaitSeconds.
#pragma once

#include "platform/cf/CFBase.h"
#include "platform/cf/CFSocket.h"

CF_EXTERN_C_BEGIN

typedef struct CFOpaqueReadStream* CFReadStreamRef;
typedef struct CFOpaqueWriteStream* CFWriteStreamRef;

typedef CFIndex CFStreamStatus;
enum {
  kCFStreamStatusNotOpen = 0,
  kCFStreamStatusOpening = 1,
  kCFStreamStatusOpen = 2,
  kCFStreamStatusReading = 3,
  kCFStreamStatusWriting = 4,
  kCFStreamStatusAtEnd = 5,
  kCFStreamStatusClosed = 6,
  kCFStreamStatusError = 7,
};

enum { kCFStreamSocketWaitSeconds = 30 };

// With kCFBooleanTrue, a file write stream appends instead of replacing (set before opening).
extern const CFStringRef kCFStreamPropertyAppendToFile;
// The bytes a write stream on a buffer has written, as data.
extern const CFStringRef kCFStreamPropertyDataWritten;
// The position in a file stream, as a number; settable.
extern const CFStringRef kCFStreamPropertyFileCurrentOffset;
// A socket stream's descriptor, as data holding a CFSocketNativeHandle.
extern const CFStringRef kCFStreamPropertySocketNativeHandle;
// The host and port a socket stream was made for.
extern const CFStringRef kCFStreamPropertySocketRemoteHostName;
extern const CFStringRef kCFStreamPropertySocketRemotePortNumber;

// A pair on a TCP connection to the host and port, made when either stream opens; the streams own
// the connection. Either slot may be NULL.
void CFStreamCreatePairWithSocketToHost(CFAllocatorRef allocator, CFStringRef host, UInt32 port,
                                        CFReadStreamRef* readStream, CFWriteStreamRef* writeStream);
// A pair on a connected socket, which the streams do not close.
void CFStreamCreatePairWithSocket(CFAllocatorRef allocator, CFSocketNativeHandle sock, CFReadStreamRef* readStream,
                                  CFWriteStreamRef* writeStream);
// A pair connected to the signature's peer. The address is the system's own socket address (a
// local-domain path must end with its zero inside sun_path); a signature whose address does not fit
// its family gives NULL streams.
void CFStreamCreatePairWithPeerSocketSignature(CFAllocatorRef allocator, const CFSocketSignature* signature,
                                               CFReadStreamRef* readStream, CFWriteStreamRef* writeStream);

CF_EXTERN_C_END
