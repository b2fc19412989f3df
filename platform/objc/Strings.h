// Conversions between UTF-8 text and native strings.
#pragma once

#include "platform/objc/Message.h"

#include <string>
#include <string_view>

namespace objc {

// A new autoreleased NSString holding `text` (invalid UTF-8 gives an empty string).
id string(std::string_view text);
// The UTF-8 text of an NSString (or of any object's description); "" for nil.
std::string text(id object);

}  // namespace objc
