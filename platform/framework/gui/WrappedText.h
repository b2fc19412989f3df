// A text field that wraps its text by words at a width and is as high as the text needs there:
// GNUstep's text fields keep their text on one line, cut off at the field's edge.
#pragma once

#include "platform/objc/Message.h"

namespace appkit {

// Makes `field` wrap by words; the height its text needs at `width` (0 for no text).
double wrapText(id field, double width);

}  // namespace appkit
