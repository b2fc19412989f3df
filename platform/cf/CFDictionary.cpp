/*
 * Implements the CFDictionary functions on NSDictionary and NSMutableDictionary. Creation checks
 * the callback tables and then drops them, since Foundation's own retaining, hashing and equality
 * manage the entries. Lookups share valueFor, and the changing functions share mutableDictionary,
 * which turns an immutable target into null. Null keys and values are refused on the way in, so a
 * null lookup result can stand for an absent key.
 */
#include "platform/cf/CFDictionary.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/ObjectCallbacks.h"
#include "platform/cf/TypeIds.h"

#include <algorithm>

namespace {

id mutableDictionary(CFMutableDictionaryRef dictionary) {
  id value = cf::object(dictionary);
  return cf::isKind(value, objc::cls<"NSMutableDictionary">()) ? value : nullptr;
}

// Both tables must describe objects, because keys and values are later messaged as such; raw
// pointers or integers would crash there.
bool supported(const CFDictionaryKeyCallBacks* keyCallBacks, const CFDictionaryValueCallBacks* valueCallBacks) {
  return cf::holdsObjects(keyCallBacks) && cf::holdsObjects(valueCallBacks);
}

// Needs a non-null array and a count of at least 0, which CFDictionaryCreate establishes first.
bool anyNull(const void** items, CFIndex count) { return std::find(items, items + count, nullptr) != items + count; }

// The result is not retained for the caller: it stays owned by the dictionary and may die once its
// entry is removed or replaced.
id valueFor(CFDictionaryRef dictionary, const void* key) {
  if (key == nullptr) return nullptr;
  return objc::send<id, "objectForKey:">(cf::object(dictionary), cf::object(key));
}

}  // namespace

extern "C" {

CFTypeID CFDictionaryGetTypeID(void) { return cf::kDictionaryTypeId; }

CFDictionaryRef CFDictionaryCreate(CFAllocatorRef, const void** keys, const void** values, CFIndex count,
                                   const CFDictionaryKeyCallBacks* keyCallBacks,
                                   const CFDictionaryValueCallBacks* valueCallBacks) {
  if (!supported(keyCallBacks, valueCallBacks) || count < 0) return nullptr;
  // The order matters: the array pointers are tested before anyNull reads through them. With a
  // count of 0 both arrays may be null, which gives an empty dictionary.
  if (count > 0 && (keys == nullptr || values == nullptr || anyNull(keys, count) || anyNull(values, count)))
    return nullptr;
  id made = objc::send<id, "alloc">(objc::cls<"NSDictionary">());
  // Foundation takes the values before the keys, the reverse of this function's own parameters.
  return cf::reference<CFDictionaryRef>(objc::send<id, "initWithObjects:forKeys:count:">(
      made, cf::objects(values), cf::objects(keys), static_cast<unsigned long>(count)));
}

// The copy is shallow: it has its own table, but the values are the same objects as in the source.
CFDictionaryRef CFDictionaryCreateCopy(CFAllocatorRef, CFDictionaryRef dictionary) {
  if (dictionary == nullptr) return nullptr;
  id made = objc::send<id, "alloc">(objc::cls<"NSDictionary">());
  return cf::reference<CFDictionaryRef>(objc::send<id, "initWithDictionary:">(made, cf::object(dictionary)));
}

CFMutableDictionaryRef CFDictionaryCreateMutable(CFAllocatorRef, CFIndex capacity,
                                                 const CFDictionaryKeyCallBacks* keyCallBacks,
                                                 const CFDictionaryValueCallBacks* valueCallBacks) {
  if (!supported(keyCallBacks, valueCallBacks)) return nullptr;
  id made = objc::send<id, "alloc">(objc::cls<"NSMutableDictionary">());
  return cf::reference<CFMutableDictionaryRef>(objc::send<id, "initWithCapacity:">(made, cf::capacityHint(capacity)));
}

CFMutableDictionaryRef CFDictionaryCreateMutableCopy(CFAllocatorRef, CFIndex, CFDictionaryRef dictionary) {
  if (dictionary == nullptr) return nullptr;
  id made = objc::send<id, "alloc">(objc::cls<"NSMutableDictionary">());
  return cf::reference<CFMutableDictionaryRef>(objc::send<id, "initWithDictionary:">(made, cf::object(dictionary)));
}

CFIndex CFDictionaryGetCount(CFDictionaryRef dictionary) {
  return static_cast<CFIndex>(objc::send<unsigned long, "count">(cf::object(dictionary)));
}

const void* CFDictionaryGetValue(CFDictionaryRef dictionary, const void* key) { return valueFor(dictionary, key); }

Boolean CFDictionaryGetValueIfPresent(CFDictionaryRef dictionary, const void* key, const void** value) {
  id found = valueFor(dictionary, key);
  // On a miss `*value` keeps what it held, so callers must look at the result before using it.
  if (found != nullptr && value != nullptr) *value = found;
  return found != nullptr;
}

Boolean CFDictionaryContainsKey(CFDictionaryRef dictionary, const void* key) {
  return valueFor(dictionary, key) != nullptr;
}

// Searches all values by equality, not identity, so the cost grows with the dictionary's size.
Boolean CFDictionaryContainsValue(CFDictionaryRef dictionary, const void* value) {
  if (value == nullptr) return false;
  id values = objc::send<id, "allValues">(cf::object(dictionary));
  return objc::send<BOOL, "containsObject:">(values, cf::object(value)) != 0;
}

// The buffers carry no length: each one given must have room for CFDictionaryGetCount entries. The
// key list is fetched once and each value is looked up by its key, so index i belongs to the same
// entry in both buffers. The stored objects are not retained for the caller.
void CFDictionaryGetKeysAndValues(CFDictionaryRef dictionary, const void** keys, const void** values) {
  id keyList = objc::send<id, "allKeys">(cf::object(dictionary));
  unsigned long count = objc::send<unsigned long, "count">(keyList);
  for (unsigned long i = 0; i < count; ++i) {
    id key = objc::send<id, "objectAtIndex:">(keyList, i);
    if (keys != nullptr) keys[i] = key;
    if (values != nullptr) values[i] = objc::send<id, "objectForKey:">(cf::object(dictionary), key);
  }
}

void CFDictionarySetValue(CFMutableDictionaryRef dictionary, const void* key, const void* value) {
  id target = mutableDictionary(dictionary);
  if (target == nullptr || key == nullptr || value == nullptr) return;
  // An equal key already present has its value replaced, so the count then stays the same.
  objc::send<void, "setObject:forKey:">(target, cf::object(value), cf::object(key));
}

void CFDictionaryRemoveValue(CFMutableDictionaryRef dictionary, const void* key) {
  id target = mutableDictionary(dictionary);
  if (target == nullptr || key == nullptr) return;
  objc::send<void, "removeObjectForKey:">(target, cf::object(key));
}

void CFDictionaryRemoveAllValues(CFMutableDictionaryRef dictionary) {
  objc::send<void, "removeAllObjects">(mutableDictionary(dictionary));
}

}  // extern "C"
