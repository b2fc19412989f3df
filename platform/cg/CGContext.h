// Core Graphics contexts drawing on a cairo context, with Core Graphics' bottom-left origin.
#pragma once

#include "platform/cg/CGGeometry.h"
#include "platform/cg/CGImage.h"

typedef struct _cairo cairo_t;

CF_EXTERN_C_BEGIN

typedef struct CGOpaqueContext* CGContextRef;

CFTypeID CGContextGetTypeID(void);
// Both accept NULL.
CGContextRef CGContextRetain(CGContextRef context);
void CGContextRelease(CGContextRef context);
// Draws the image upright, scaled into the rectangle.
void CGContextDrawImage(CGContextRef context, CGRect rect, CGImageRef image);

CF_EXTERN_C_END

#ifdef __cplusplus
namespace cg {

// A new context (+1) drawing on `target` (which it references) over a height of `height` points.
CGContextRef contextOn(cairo_t* target, double height);

}  // namespace cg
#endif
