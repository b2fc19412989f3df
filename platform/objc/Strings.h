// Conversions between UTF-8 text and native strings.
#pragma once

#include "platform/objc/Message.h"

#include <string>
#include <string_view>

namespace objc {

// A new autoreleased NSString holding `text` (invalid UTF-8 gives an empty string).
id string(std::string_view text);
// GNUstep reads a leading U+FEFF of UTF-8 text as a byte-order mark and drops it: text that starts
// with one is read behind a space, which `withoutFirstCharacter` cuts off again (autoreleased; nil
// stays nil).
bool startsWithMark(std::string_view text);
id withoutFirstCharacter(id string);
// The UTF-8 text of an NSString (or of any object's description); "" for nil. A lone surrogate
// becomes U+FFFD.
std::string text(id object);
// UTF-16 units as UTF-8, each lone surrogate as U+FFFD.
std::string utf8(std::u16string_view units);

}  // namespace objc
