// An NSNumber that remembers the Core Foundation number type it was made with (not part of the C API).
// GNUstep shares one object for equal small numbers of every width, so the type cannot live beside it.
#pragma once

#include "platform/cf/CFNumber.h"
#include "platform/objc/Message.h"

namespace cf {

class TypedNumber {
 public:
  // A new number (+1) holding `value` (a GNUstep number) as `type`.
  static id make(id value, CFNumberType type);
  // The type a number was made with, or 0 when it is no typed number.
  static CFNumberType typeOf(id number);
  // The GNUstep number that holds the value.
  static id valueOf(id number);
};

}  // namespace cf
