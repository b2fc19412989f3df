// -[NSImage removeRepresentation:] with nil removes nothing, as the platform's does: GNUstep's
// removed every representation of the image.
#pragma once

namespace appkit {

// Later calls do nothing.
void installImageRepresentations();

}  // namespace appkit
