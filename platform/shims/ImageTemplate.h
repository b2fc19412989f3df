// -[NSImage setTemplate:] and -[NSImage isTemplate], which GNUstep lacks. A template image is moved
// into a subclass of its class made at run time, which answers YES to isTemplate and its plain class
// to -class; the flag thus lives and dies with the image, and nothing else of the image changes.
#pragma once

namespace shims {

void installImageTemplate();

}  // namespace shims
