// -[NSImage setTemplate:] and -[NSImage isTemplate], which GNUstep lacks: a flag kept per image
// and forgotten when the image is freed.
#pragma once

namespace shims {

void installImageTemplate();

}  // namespace shims
