// Write streams on files, buffers and sockets. A stream that replaces a file writes a temporary
// sibling and renames it over the file when it closes, so a failed write leaves the old content; one
// that appends writes in place.
#pragma once

#include "platform/cf/CFBase.h"
#include "platform/cf/CFStream.h"
#include "platform/cf/CFURL.h"

CF_EXTERN_C_BEGIN

CFTypeID CFWriteStreamGetTypeID(void);
// NULL for a URL that is no file URL.
CFWriteStreamRef CFWriteStreamCreateWithFile(CFAllocatorRef allocator, CFURLRef fileURL);
// Writes into the buffer, never more than `bufferCapacity` bytes; the buffer must outlive the stream.
CFWriteStreamRef CFWriteStreamCreateWithBuffer(CFAllocatorRef allocator, uint8_t* buffer, CFIndex bufferCapacity);
Boolean CFWriteStreamSetProperty(CFWriteStreamRef stream, CFStringRef name, CFTypeRef value);
// +1; NULL for a key the stream has no value for.
CFTypeRef CFWriteStreamCopyProperty(CFWriteStreamRef stream, CFStringRef name);
Boolean CFWriteStreamOpen(CFWriteStreamRef stream);
// The bytes written (0 once a buffer is full), or -1 after a failure or on a stream that is not open.
CFIndex CFWriteStreamWrite(CFWriteStreamRef stream, const uint8_t* buffer, CFIndex length);
// Whether a write would not wait.
Boolean CFWriteStreamCanAcceptBytes(CFWriteStreamRef stream);
// A file: replaced when every write succeeded; a stream released without closing changes nothing.
void CFWriteStreamClose(CFWriteStreamRef stream);
// Error after a failed write or close: only a file stream that closed Closed replaced its file.
CFStreamStatus CFWriteStreamGetStatus(CFWriteStreamRef stream);

CF_EXTERN_C_END
