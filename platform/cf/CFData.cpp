/*
 * Implements the CFData functions by messaging Foundation data objects: each reference is turned
 * back into an Objective-C object with cf::object, and new objects go out through cf::reference.
 * Byte pointers and ranges from callers are checked here before they reach Foundation, so bad
 * arguments end in NULL or in no change. The changing functions first pass their target through
 * mutableData. Deletion has no path of its own and runs through replacement.
 */
#include "platform/cf/CFData.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/TypeIds.h"

namespace {

// Tests the object's class at run time, because a CFMutableDataRef may be a cast of an immutable
// object; the changing functions return early on null.
id mutableData(CFMutableDataRef data) {
  id value = cf::object(data);
  return cf::isKind(value, objc::cls<"NSMutableData">()) ? value : nullptr;
}

CFIndex length(id data) { return static_cast<CFIndex>(objc::send<unsigned long, "length">(data)); }

// Subtracts instead of adding location and length, whose sum could overflow. With 10 bytes, {8, 3}
// fails because 8 > 7, while the empty range {10, 0} at the end passes.
bool within(id data, CFRange range) {
  return range.location >= 0 && range.length >= 0 && range.location <= length(data) - range.length;
}

bool validBytes(const uint8_t* bytes, CFIndex count) { return count >= 0 && (bytes != nullptr || count == 0); }

}  // namespace

extern "C" {

CFTypeID CFDataGetTypeID(void) { return cf::kDataTypeId; }

CFDataRef CFDataCreate(CFAllocatorRef, const uint8_t* bytes, CFIndex length) {
  if (!validBytes(bytes, length)) return nullptr;
  id made = objc::send<id, "alloc">(objc::cls<"NSData">());
  return cf::reference<CFDataRef>(objc::send<id, "initWithBytes:length:">(made, static_cast<const void*>(bytes),
                                                                          static_cast<unsigned long>(length)));
}

CFIndex CFDataGetLength(CFDataRef data) { return length(cf::object(data)); }

const uint8_t* CFDataGetBytePtr(CFDataRef data) {
  return static_cast<const uint8_t*>(objc::send<const void*, "bytes">(cf::object(data)));
}

void CFDataGetBytes(CFDataRef data, CFRange range, uint8_t* buffer) {
  id value = cf::object(data);
  if (value == nullptr || buffer == nullptr || !within(value, range)) return;
  objc::send<void, "getBytes:range:">(value, static_cast<void*>(buffer), cf::range(range));
}

CFMutableDataRef CFDataCreateMutable(CFAllocatorRef, CFIndex capacity) {
  id made = objc::send<id, "alloc">(objc::cls<"NSMutableData">());
  return cf::reference<CFMutableDataRef>(objc::send<id, "initWithCapacity:">(made, cf::capacityHint(capacity)));
}

CFMutableDataRef CFDataCreateMutableCopy(CFAllocatorRef, CFIndex, CFDataRef data) {
  return cf::reference<CFMutableDataRef>(objc::send<id, "mutableCopy">(cf::object(data)));
}

void CFDataAppendBytes(CFMutableDataRef data, const uint8_t* bytes, CFIndex length) {
  id target = mutableData(data);
  if (target == nullptr || !validBytes(bytes, length) || length == 0) return;
  objc::send<void, "appendBytes:length:">(target, static_cast<const void*>(bytes), static_cast<unsigned long>(length));
}

// Replaces the range with nothing; validBytes accepts the null pointer because the count is 0.
void CFDataDeleteBytes(CFMutableDataRef data, CFRange range) { CFDataReplaceBytes(data, range, nullptr, 0); }

void CFDataReplaceBytes(CFMutableDataRef data, CFRange range, const uint8_t* newBytes, CFIndex newLength) {
  id target = mutableData(data);
  if (target == nullptr || !within(target, range) || !validBytes(newBytes, newLength)) return;
  objc::send<void, "replaceBytesInRange:withBytes:length:">(target, cf::range(range),
                                                           static_cast<const void*>(newBytes),
                                                           static_cast<unsigned long>(newLength));
}

}  // extern "C"
