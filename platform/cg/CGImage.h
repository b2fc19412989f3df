// Core Graphics images: premultiplied 32-bit pixels held by a cairo image surface. A reference is a
// Core Foundation reference (CFRetain, CFRelease and CFGetTypeID work on it).
#pragma once

#include "platform/cf/CFBase.h"

#include <stddef.h>

typedef struct _cairo_surface cairo_surface_t;

CF_EXTERN_C_BEGIN

typedef struct CGOpaqueImage* CGImageRef;

CFTypeID CGImageGetTypeID(void);
// Pixels; 0 for NULL.
size_t CGImageGetWidth(CGImageRef image);
size_t CGImageGetHeight(CGImageRef image);
// Both accept NULL.
CGImageRef CGImageRetain(CGImageRef image);
void CGImageRelease(CGImageRef image);

CF_EXTERN_C_END

#ifdef __cplusplus
namespace cg {

// A new image (+1) of a copy of the surface's pixels; NULL for a surface that is no 32-bit image.
CGImageRef imageCopying(cairo_surface_t* surface);
// A new image (+1) that takes over the caller's reference to a 32-bit image surface.
CGImageRef imageAdopting(cairo_surface_t* surface);
// The image's pixels (ARGB32), owned by the image; NULL for NULL.
cairo_surface_t* surfaceOf(CGImageRef image);

}  // namespace cg
#endif
