// Read streams on files, bytes and sockets.
#pragma once

#include "platform/cf/CFBase.h"
#include "platform/cf/CFStream.h"
#include "platform/cf/CFURL.h"

CF_EXTERN_C_BEGIN

CFTypeID CFReadStreamGetTypeID(void);
// NULL for a URL that is no file URL; the file is opened by CFReadStreamOpen.
CFReadStreamRef CFReadStreamCreateWithFile(CFAllocatorRef allocator, CFURLRef fileURL);
// Reads the bytes in place; they are freed with the stream unless `bytesDeallocator` is
// kCFAllocatorNull, and must stay as they are while it lives.
CFReadStreamRef CFReadStreamCreateWithBytesNoCopy(CFAllocatorRef allocator, const uint8_t* bytes, CFIndex length,
                                                  CFAllocatorRef bytesDeallocator);
// False when the stream was opened before or cannot open; the status then tells why.
Boolean CFReadStreamOpen(CFReadStreamRef stream);
void CFReadStreamClose(CFReadStreamRef stream);
CFStreamStatus CFReadStreamGetStatus(CFReadStreamRef stream);
// Up to `length` bytes; 0 at the end, -1 after an error or on a stream that is not open.
CFIndex CFReadStreamRead(CFReadStreamRef stream, uint8_t* buffer, CFIndex length);
// Whether a read would not wait.
Boolean CFReadStreamHasBytesAvailable(CFReadStreamRef stream);
// +1; NULL for a key the stream has no value for.
CFTypeRef CFReadStreamCopyProperty(CFReadStreamRef stream, CFStringRef name);
Boolean CFReadStreamSetProperty(CFReadStreamRef stream, CFStringRef name, CFTypeRef value);

CF_EXTERN_C_END
