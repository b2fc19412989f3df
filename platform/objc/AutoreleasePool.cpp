/*
 * Creates a native pool on construction and drains it on destruction.
 */
#include "platform/objc/AutoreleasePool.h"

namespace objc {

AutoreleasePool::AutoreleasePool() : pool_(send<id, "new">(cls<"NSAutoreleasePool">())) {}

AutoreleasePool::~AutoreleasePool() { send<void, "drain">(pool_); }

}  // namespace objc
