// Core Graphics images: premultiplied 32-bit pixels held by a cairo image surface (how they draw),
// with the layout they were made with (components, rows, colour space) and their samples in that
// layout. A reference is a Core Foundation reference (CFRetain, CFRelease and CFGetTypeID work on it).
#pragma once

#include "platform/cf/CFBase.h"
#include "platform/cg/CGColorSpace.h"
#include "platform/cg/CGDataProvider.h"
#include "platform/cg/CGGeometry.h"

#include <stddef.h>
#include <stdint.h>

typedef struct _cairo_surface cairo_surface_t;

CF_EXTERN_C_BEGIN

typedef struct CGOpaqueImage* CGImageRef;

typedef uint32_t CGBitmapInfo;
typedef uint32_t CGImageAlphaInfo;
enum {
  kCGImageAlphaNone = 0,
  kCGImageAlphaPremultipliedLast = 1,
  kCGImageAlphaPremultipliedFirst = 2,
  kCGImageAlphaLast = 3,
  kCGImageAlphaFirst = 4,
  kCGImageAlphaNoneSkipLast = 5,
  kCGImageAlphaNoneSkipFirst = 6,
  kCGImageAlphaOnly = 7,
  kCGBitmapAlphaInfoMask = 0x1F,
  kCGBitmapFloatComponents = 1 << 8,
  kCGBitmapByteOrderMask = 0x7000,
  kCGBitmapByteOrderDefault = 0,
  kCGBitmapByteOrder16Little = 1 << 12,
  kCGBitmapByteOrder32Little = 2 << 12,
  kCGBitmapByteOrder16Big = 3 << 12,
  kCGBitmapByteOrder32Big = 4 << 12
};

CFTypeID CGImageGetTypeID(void);
// Pixels; 0 for NULL.
size_t CGImageGetWidth(CGImageRef image);
size_t CGImageGetHeight(CGImageRef image);
size_t CGImageGetBitsPerComponent(CGImageRef image);
size_t CGImageGetBitsPerPixel(CGImageRef image);
size_t CGImageGetBytesPerRow(CGImageRef image);
CGImageAlphaInfo CGImageGetAlphaInfo(CGImageRef image);
CGBitmapInfo CGImageGetBitmapInfo(CGImageRef image);
// NULL for an image mask.
CGColorSpaceRef CGImageGetColorSpace(CGImageRef image);
// The samples in the image's layout (owned by the image).
CGDataProviderRef CGImageGetDataProvider(CGImageRef image);
bool CGImageIsMask(CGImageRef image);
// Both accept NULL.
CGImageRef CGImageRetain(CGImageRef image);
void CGImageRelease(CGImageRef image);

CGImageRef CGImageCreateCopy(CGImageRef image);
// NULL for an image mask or a space with another number of components.
CGImageRef CGImageCreateCopyWithColorSpace(CGImageRef image, CGColorSpaceRef space);
// An image mask paints where its samples are 0 (inverse alpha); a grey image without alpha gives its
// samples as alpha. The mask is scaled to the image. NULL for an image that is itself a mask.
CGImageRef CGImageCreateWithMask(CGImageRef image, CGImageRef mask);
// Pixels whose every colour component lies in its range (min, max pairs, in sample values 0-255)
// become transparent. NULL for an image mask.
CGImageRef CGImageCreateWithMaskingColors(CGImageRef image, const CGFloat components[]);
// 1, 2, 4 or 8 bits a sample, one sample a pixel; `decode` (may be NULL) maps samples to [0, 1].
// NULL when the provider holds fewer than height rows.
CGImageRef CGImageMaskCreate(size_t width, size_t height, size_t bitsPerComponent, size_t bitsPerPixel,
                             size_t bytesPerRow, CGDataProviderRef provider, const CGFloat decode[],
                             bool shouldInterpolate);

CF_EXTERN_C_END

#ifdef __cplusplus
#include <cstdint>
#include <vector>

namespace cg {

// A new image (+1) of a copy of the surface's pixels; NULL for a surface that is no 32-bit image.
CGImageRef imageCopying(cairo_surface_t* surface);
// A new image (+1) that takes over the caller's reference to a 32-bit image surface.
CGImageRef imageAdopting(cairo_surface_t* surface);
// The image's pixels (ARGB32), owned by the image; NULL for NULL. An image mask's pixels are black
// with the mask's coverage as alpha.
cairo_surface_t* surfaceOf(CGImageRef image);
// A new 8-bit grey image (+1) of the samples (rows of bytesPerRow bytes).
CGImageRef greyImage(int width, int height, size_t bytesPerRow, std::vector<std::uint8_t> samples);
// A new A8 surface (+1) of the image as an alpha mask: a grey image's samples, an image mask's
// coverage, any other image's alpha; NULL for NULL.
cairo_surface_t* alphaOf(CGImageRef image);

}  // namespace cg
#endif
