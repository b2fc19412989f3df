// Small helpers of the native core tests: real GNUstep objects and their retain counts.
#pragma once

#include "platform/objc/Message.h"

namespace native_test {

inline unsigned long retainCount(::id object) { return objc::send<unsigned long, "retainCount">(object); }

// A new object owned by the caller.
inline ::id newObject(const char* className) { return objc::send<::id, "new">(objc::lookUpClass(className)); }

inline void release(::id object) { objc::send<void, "release">(object); }

}  // namespace native_test
