/*
 * Fetches the platform's default paragraph style and reads a style's line-break mode, which
 * arrives unsigned and is handed on signed.
 */
#include "native/text/NSParagraphStyle.h"

#include "native/appkit/Wrapping.h"

namespace Cocoa {

std::shared_ptr<NSParagraphStyle> NSParagraphStyle::Default() {
  return wrapOrNil<NSParagraphStyle>(
      objc::send<::id, "defaultParagraphStyle">(objc::lookUpClass("NSParagraphStyle")));
}

std::int64_t NSParagraphStyle::LineBreakMode() const {
  return static_cast<std::int64_t>(objc::send<unsigned long, "lineBreakMode">(Id()));
}

}  // namespace Cocoa
