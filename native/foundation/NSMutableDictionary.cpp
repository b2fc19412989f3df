#include "native/foundation/NSMutableDictionary.h"

#include "platform/framework/Exceptions.h"

namespace Cocoa {

NSMutableDictionary::NSMutableDictionary(std::uint64_t capacity)
    : NSDictionary(objc::send<::id, "dictionaryWithCapacity:">(objc::cls<"NSMutableDictionary">(), static_cast<unsigned long>(capacity)),
                   false) {}

void NSMutableDictionary::Value(::id key, ::id value) {
  if (key == nullptr) throw NilObjectException("key cannot be nil.");
  if (value == nullptr) throw NilObjectException("value cannot be nil.");
  objc::send<void, "setObject:forKey:">(Id(), value, key);
}

void NSMutableDictionary::Remove(::id key) {
  if (key == nullptr) throw NilObjectException("key cannot be nil.");
  objc::send<void, "removeObjectForKey:">(Id(), key);
}

void NSMutableDictionary::RemoveAll() { objc::send<void, "removeAllObjects">(Id()); }

}  // namespace Cocoa
