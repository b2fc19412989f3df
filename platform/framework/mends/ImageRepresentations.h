// -[NSImage removeRepresentation:] with nil removes nothing, as the platform's does: GNUstep's
// removed every representation of the image.
#pragma once

namespace shims {

void installImageRepresentations();

}  // namespace shims
