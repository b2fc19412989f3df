/*
 * Sends a new line-break mode to the native mutable paragraph style.
 */
#include "native/text/NSMutableParagraphStyle.h"

namespace Cocoa {

void NSMutableParagraphStyle::LineBreakMode(std::int64_t mode) {
  objc::send<void, "setLineBreakMode:">(Id(), static_cast<unsigned long>(mode));
}

}  // namespace Cocoa
