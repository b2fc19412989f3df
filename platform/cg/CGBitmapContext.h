// Core Graphics bitmap contexts: drawing into a block of pixels in one of these layouts, 8 bits a
// component: RGB with premultiplied or skipped alpha first or last in either byte order (32 bits a
// pixel), grey without alpha, or alpha alone (8 bits a pixel). Any other layout gives NULL.
#pragma once

#include "platform/cg/CGContext.h"

CF_EXTERN_C_BEGIN

// `data` NULL: the context allocates and owns the block (zeroed), freed when the context goes;
// `bytesPerRow` 0: the smallest row rounded up to 4 bytes. NULL for a row smaller than a pixel row.
CGContextRef CGBitmapContextCreate(void* data, size_t width, size_t height, size_t bitsPerComponent,
                                   size_t bytesPerRow, CGColorSpaceRef space, uint32_t bitmapInfo);
// The getters answer 0 or NULL for a context that is no bitmap context.
void* CGBitmapContextGetData(CGContextRef c);
size_t CGBitmapContextGetWidth(CGContextRef c);
size_t CGBitmapContextGetHeight(CGContextRef c);
size_t CGBitmapContextGetBitsPerComponent(CGContextRef c);
size_t CGBitmapContextGetBitsPerPixel(CGContextRef c);
size_t CGBitmapContextGetBytesPerRow(CGContextRef c);
CGColorSpaceRef CGBitmapContextGetColorSpace(CGContextRef c);
CGImageAlphaInfo CGBitmapContextGetAlphaInfo(CGContextRef c);
CGBitmapInfo CGBitmapContextGetBitmapInfo(CGContextRef c);
// A snapshot of the pixels (+1).
CGImageRef CGBitmapContextCreateImage(CGContextRef c);

CF_EXTERN_C_END
