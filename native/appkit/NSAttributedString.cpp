/*
 * Builds a native styled string from UTF-8-style text through the wrapper base and reads its plain
 * characters back.
 */
#include "native/appkit/NSAttributedString.h"

#include "platform/objc/Strings.h"

namespace Cocoa {

NSAttributedString::NSAttributedString(const std::string& text)
    : NSObject(objc::send<::id, "initWithString:">(Allocate("NSAttributedString"), objc::string(text)), true) {}

std::string NSAttributedString::String() const { return objc::text(objc::send<::id, "string">(Id())); }

}  // namespace Cocoa
