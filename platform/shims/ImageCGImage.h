// -[NSImage initWithCGImage:size:] and -[NSImage CGImageForProposedRect:context:hints:], which
// GNUstep lacks. An image made of a Core Graphics image holds one bitmap of its pixels; the Core
// Graphics image of an image is its bitmap's pixels, scaled to the proposed rectangle in pixels.
#pragma once

namespace shims {

void installImageCGImage();

}  // namespace shims
