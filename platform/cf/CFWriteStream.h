// Write streams onto files. A stream that replaces a file writes a temporary sibling and renames it over
// the file when it closes, so a failed write leaves the old content; one that appends writes in place.
#pragma once

#include "platform/cf/CFBase.h"
#include "platform/cf/CFURL.h"

CF_EXTERN_C_BEGIN

typedef struct CFOpaqueWriteStream* CFWriteStreamRef;

typedef CFIndex CFStreamStatus;
enum {
  kCFStreamStatusNotOpen = 0,
  kCFStreamStatusOpen = 2,
  kCFStreamStatusClosed = 6,
  kCFStreamStatusError = 7,
};

// With kCFBooleanTrue, the stream appends to the file instead of replacing it (set before opening).
extern const CFStringRef kCFStreamPropertyAppendToFile;

CFTypeID CFWriteStreamGetTypeID(void);
// NULL for a URL that is no file URL.
CFWriteStreamRef CFWriteStreamCreateWithFile(CFAllocatorRef allocator, CFURLRef fileURL);
Boolean CFWriteStreamSetProperty(CFWriteStreamRef stream, CFStringRef name, CFTypeRef value);
Boolean CFWriteStreamOpen(CFWriteStreamRef stream);
// The bytes written, or -1 after a failure or on a stream that is not open.
CFIndex CFWriteStreamWrite(CFWriteStreamRef stream, const uint8_t* buffer, CFIndex length);
// Replaces the file when every write succeeded; a stream released without closing changes nothing.
void CFWriteStreamClose(CFWriteStreamRef stream);
// Error after a failed write or close: only a stream that closed Closed replaced its file.
CFStreamStatus CFWriteStreamGetStatus(CFWriteStreamRef stream);

CF_EXTERN_C_END
