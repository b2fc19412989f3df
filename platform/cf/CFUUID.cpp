/*
 * Implements the UUID calls by sending messages to NSUUID objects. The creators start from the
 * same bare allocation and differ in the initializer they send; allocator arguments are ignored.
 */
#include "platform/cf/CFUUID.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/TypeIds.h"

namespace {

// Allocated but not initialized: the caller must send an init message and use what that returns.
id newUUID() { return objc::send<id, "alloc">(objc::cls<"NSUUID">()); }

}  // namespace

extern "C" {

CFTypeID CFUUIDGetTypeID(void) { return cf::kUUIDTypeId; }

CFUUIDRef CFUUIDCreate(CFAllocatorRef) { return cf::reference<CFUUIDRef>(objc::send<id, "init">(newUUID())); }

CFUUIDRef CFUUIDCreateFromUUIDBytes(CFAllocatorRef, CFUUIDBytes bytes) {
  // The address of the first byte stands for all sixteen, which lie next to each other in the
  // structure.
  return cf::reference<CFUUIDRef>(objc::send<id, "initWithUUIDBytes:">(newUUID(), &bytes.byte0));
}

CFUUIDRef CFUUIDCreateFromString(CFAllocatorRef, CFStringRef text) {
  if (text == nullptr) return nullptr;
  return cf::attempt(CFUUIDRef{}, [&] {
    return cf::reference<CFUUIDRef>(objc::send<id, "initWithUUIDString:">(newUUID(), cf::object(text)));
  });
}

CFUUIDBytes CFUUIDGetUUIDBytes(CFUUIDRef uuid) {
  CFUUIDBytes bytes{};
  objc::send<void, "getUUIDBytes:">(cf::object(uuid), &bytes.byte0);
  return bytes;
}

CFStringRef CFUUIDCreateString(CFAllocatorRef, CFUUIDRef uuid) {
  id text = objc::send<id, "UUIDString">(cf::object(uuid));
  return cf::reference<CFStringRef>(cf::retained(objc::send<id, "uppercaseString">(text)));
}

}  // extern "C"
