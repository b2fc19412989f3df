/*
 * Wraps a run-loop source reference after checking its type against an ID asked of the platform at
 * first use.
 */
#include "native/corefoundation/CFRunLoopSource.h"

#include "native/corefoundation/CoreFoundation.h"

namespace CoreFoundation {

CFRunLoopSource::CFRunLoopSource(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

std::uint64_t CFRunLoopSource::ClassID() {
  static const std::uint64_t id = CarbonFunction<CFTypeID()>("CFRunLoopSourceGetTypeID")();
  return id;
}

}  // namespace CoreFoundation
