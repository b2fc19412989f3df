// A run-loop source, made around a source reference; it has no members beyond its type.
#pragma once

#include "native/corefoundation/CFType.h"
#include "platform/cf/CFRunLoop.h"

namespace CoreFoundation {

class CFRunLoopSource : public CFType {
 public:
  CFRunLoopSource(CFTypeRef reference, bool hasOwnership);

  std::uint64_t Event_ClassID() const override { return ClassID(); }
  // "CFRunLoopSourceGetTypeID", resolved and asked once.
  static std::uint64_t ClassID();
};

}  // namespace CoreFoundation
