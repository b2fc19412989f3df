// Graphics contexts that land their drawing: GNUstep ignores the port of
// +[NSGraphicsContext graphicsContextWithGraphicsPort:flipped:] and draws no pixels into the bitmap of
// +graphicsContextWithBitmapImageRep:, and its -flushGraphics of a context of no window crashes. A
// context for a Core Graphics context of ours draws on that context's surface at its origin; one for a
// meshed 8-bit bitmap draws on an offscreen image of the bitmap's pixels, which go back to the bitmap
// when the context is flushed, stops being current or goes.
#pragma once

namespace shims {

// Needs the display back end, which loads with the application object; does nothing before it.
void installTargetContexts();

}  // namespace shims
