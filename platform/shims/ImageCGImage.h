// -[NSImage initWithCGImage:size:], -[NSImage CGImageForProposedRect:context:hints:],
// -[NSBitmapImageRep initWithCGImage:] and -[NSBitmapImageRep CGImage], which GNUstep lacks. An
// image made of a Core Graphics image holds one bitmap of its pixels; the Core Graphics image of an
// image is its bitmap's pixels, scaled to the proposed rectangle in pixels; a bitmap and a Core
// Graphics image made of each other hold the same pixels.
#pragma once

namespace shims {

void installImageCGImage();

}  // namespace shims
