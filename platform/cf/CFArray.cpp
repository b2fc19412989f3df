/*
 * Checks the arguments of the C array calls, then sends the matching message to the NSArray or
 * NSMutableArray behind the reference. Creation hands back a +1 object, while element reads hand
 * back what the array holds without a retain. Bounds are tested here because the messages raise
 * for a bad index.
 */
#include "platform/cf/CFArray.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/ObjectCallbacks.h"
#include "platform/cf/TypeIds.h"

#include <algorithm>

namespace {

// Goes by the object's class, not by the reference type the caller cast to; null gives null.
id mutableArray(CFMutableArrayRef array) {
  id value = cf::object(array);
  return cf::isKind(value, objc::cls<"NSMutableArray">()) ? value : nullptr;
}

CFIndex count(id array) { return static_cast<CFIndex>(objc::send<unsigned long, "count">(array)); }

}  // namespace

extern "C" {

CFTypeID CFArrayGetTypeID(void) { return cf::kArrayTypeId; }

CFArrayRef CFArrayCreate(CFAllocatorRef, const void** values, CFIndex count, const CFArrayCallBacks* callBacks) {
  if (!cf::holdsObjects(callBacks) || count < 0 || (count > 0 && values == nullptr)) return nullptr;
  // A nil element would make the initialiser raise. With null values and a count of 0 the searched
  // range is empty.
  if (std::find(values, values + count, nullptr) != values + count) return nullptr;
  id made = objc::send<id, "alloc">(objc::cls<"NSArray">());
  return cf::reference<CFArrayRef>(
      objc::send<id, "initWithObjects:count:">(made, cf::objects(values), static_cast<unsigned long>(count)));
}

CFArrayRef CFArrayCreateCopy(CFAllocatorRef, CFArrayRef array) {
  if (array == nullptr) return nullptr;
  id made = objc::send<id, "alloc">(objc::cls<"NSArray">());
  // Even a mutable source gives an immutable copy, which shares the elements.
  return cf::reference<CFArrayRef>(objc::send<id, "initWithArray:">(made, cf::object(array)));
}

CFMutableArrayRef CFArrayCreateMutable(CFAllocatorRef, CFIndex capacity, const CFArrayCallBacks* callBacks) {
  if (!cf::holdsObjects(callBacks)) return nullptr;
  id made = objc::send<id, "alloc">(objc::cls<"NSMutableArray">());
  return cf::reference<CFMutableArrayRef>(objc::send<id, "initWithCapacity:">(made, cf::capacityHint(capacity)));
}

CFIndex CFArrayGetCount(CFArrayRef array) { return count(cf::object(array)); }

const void* CFArrayGetValueAtIndex(CFArrayRef array, CFIndex index) {
  id value = cf::object(array);
  if (value == nullptr || index < 0 || index >= count(value)) return nullptr;
  return objc::send<id, "objectAtIndex:">(value, static_cast<unsigned long>(index));
}

void CFArrayGetValues(CFArrayRef array, CFRange range, const void** values) {
  id value = cf::object(array);
  // Subtracting the length avoids the overflow that location plus length could cause: with 5
  // elements, location 3 and length 3 test as 3 > 2 and are refused.
  if (value == nullptr || values == nullptr || range.location < 0 || range.length < 0 ||
      range.location > count(value) - range.length)
    return;
  objc::send<void, "getObjects:range:">(value, cf::objects(values), cf::range(range));
}

void CFArrayAppendValue(CFMutableArrayRef array, const void* value) {
  id target = mutableArray(array);
  if (target == nullptr || value == nullptr) return;
  objc::send<void, "addObject:">(target, cf::object(value));
}

void CFArraySetValueAtIndex(CFMutableArrayRef array, CFIndex index, const void* value) {
  id target = mutableArray(array);
  if (target == nullptr || value == nullptr || index < 0 || index > count(target)) return;
  // Replacing needs an existing position, so index 3 of a 3-element array has to be an append.
  if (index == count(target)) {
    objc::send<void, "addObject:">(target, cf::object(value));
    return;
  }
  objc::send<void, "replaceObjectAtIndex:withObject:">(target, static_cast<unsigned long>(index), cf::object(value));
}

}  // extern "C"
