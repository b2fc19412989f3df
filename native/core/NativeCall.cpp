/*
 * Runs a callable and turns an Objective-C exception raised in it into a C++ one, choosing the
 * type by the exception's name.
 */
#include "native/core/NativeCall.h"

#include "platform/framework/Exceptions.h"
#include "platform/objc/NativeException.h"

namespace Cocoa {

void rethrowNative(const std::function<void()>& body) {
  try {
    objc::catchNative(body);
  } catch (const objc::NativeException& e) {
    if (e.name() == "NSRangeException") throw OutOfBoundsException(e.reason());
    if (e.name() == "NSInvalidArgumentException") throw InvalidArgumentException(e.reason());
    if (e.name() == "NSMallocException") throw OutOfMemoryException(e.reason());
    // A name without a type of its own is kept in front of the reason, so that it is not lost.
    throw RuntimeException(e.name() + ": " + e.reason());
  }
}

}  // namespace Cocoa
