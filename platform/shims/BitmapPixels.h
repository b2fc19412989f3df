// Pixels between GNUstep's bitmap image representations and cairo image surfaces (premultiplied
// ARGB32, the pixels of pictures and Core Graphics images).
#pragma once

#include <objc/runtime.h>

typedef struct _cairo_surface cairo_surface_t;

namespace shims {

// A new NSBitmapImageRep (+1) of the surface's pixels: 8-bit RGBA, not premultiplied.
id bitmapOfSurface(cairo_surface_t* surface);
// A new surface (+1) of a bitmap of 8- or 16-bit samples, meshed or planar (grey or RGB, with or
// without alpha, first or last, premultiplied or not); nullptr for any other kind.
cairo_surface_t* surfaceOfBitmap(id bitmap);
// Writes the surface's pixels into a bitmap of its size and of a kind `surfaceOfBitmap` takes; nothing
// for any other.
void copySurfaceToBitmap(cairo_surface_t* surface, id bitmap);
// The image's first bitmap representation, or one made of its TIFF form; nil for none.
id bitmapRepresentationOf(id image);

}  // namespace shims
