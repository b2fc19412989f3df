// The callbacks of collections whose elements are objects (not part of the C API).
#pragma once

#include "platform/cf/CFBase.h"

namespace cf {

const void* retainValue(CFAllocatorRef allocator, const void* value);
void releaseValue(CFAllocatorRef allocator, const void* value);

// Whether a callback structure is the object one (the only kind GNUstep's collections can be).
template <class CallBacks>
bool holdsObjects(const CallBacks* callBacks) {
  return callBacks != nullptr && callBacks->retain == retainValue && callBacks->release == releaseValue;
}

}  // namespace cf
