/*
 * Makes and edits native mutable dictionaries, sending each change to the wrapped object, which
 * holds the only state. Constructors tend to reject absent input with an exception, while several
 * Create functions answer nullptr for it instead. Keys come before values in the C++ signatures
 * but after them in the native messages, so the arguments are swapped on the way. Bare keys and
 * values go through small checks first, because the platform does not accept nil for either.
 */
#include "native/foundation/NSMutableDictionary.h"

#include "native/core/ClassNames.h"
#include "native/core/Wrapping.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

// Keeps the low 32 bits and widens them without a sign: 4294967301 becomes 5, and -1 becomes
// 4294967295.
unsigned long low32(std::int64_t capacity) { return static_cast<std::uint32_t>(capacity); }

::id checkedKey(::id key) {
  if (key == nullptr) throw NilObjectException("key cannot be nil.");
  return key;
}

::id checkedValue(::id value) {
  if (value == nullptr) throw NilObjectException("value cannot be nil.");
  return value;
}

}  // namespace

Class NSMutableDictionary::ClassRef() { return objc::cls<"NSMutableDictionary">(); }

// Uses the class's factory method instead of alloc/init, hence the ownership flag of false, where
// the other constructors here pass true.
NSMutableDictionary::NSMutableDictionary(std::int64_t capacity)
    : NSDictionary(objc::send<::id, "dictionaryWithCapacity:">(NSClassFromString("NSMutableDictionary"), capacityHint(low32(capacity))), false) {}

NSMutableDictionary::NSMutableDictionary(const std::shared_ptr<NSDictionary>& other)
    : NSDictionary(objc::send<::id, "initWithDictionary:">(Allocate("NSMutableDictionary"), nonNilIdOf(other)), true) {}

// With copyItems true the values are copied too and must support copying; otherwise both
// dictionaries share them.
NSMutableDictionary::NSMutableDictionary(const std::shared_ptr<NSDictionary>& other, bool copyItems)
    : NSDictionary(objc::send<::id, "initWithDictionary:copyItems:">(Allocate("NSMutableDictionary"), nonNilIdOf(other),
                                                                     static_cast<BOOL>(copyItems)),
                   true) {}

// Entry i pairs keys[i] with objects[i], so both lists need the same length. The temporary arrays
// live until the end of the full expression, long enough for the send.
NSMutableDictionary::NSMutableDictionary(const std::vector<std::shared_ptr<NSObject>>& keys,
                                         const std::vector<std::shared_ptr<NSObject>>& objects)
    : NSDictionary(objc::send<::id, "initWithObjects:forKeys:">(Allocate("NSMutableDictionary"), NSArray(objects).Id(), NSArray(keys).Id()),
                   true) {}

NSMutableDictionary::NSMutableDictionary(const std::filesystem::path& file)
    : NSDictionary(objc::send<::id, "initWithContentsOfFile:">(Allocate("NSMutableDictionary"), requiredPath(file)), true) {}

NSMutableDictionary::NSMutableDictionary(const URLArgument& url)
    : NSDictionary(initialisedWithContentsOf("NSMutableDictionary", nonNilIdOf(url.url)), true) {}

std::shared_ptr<NSMutableDictionary> NSMutableDictionary::Create() {
  return classAnswer<NSMutableDictionary, "dictionary">(ClassRef());
}

std::shared_ptr<NSMutableDictionary> NSMutableDictionary::CreateWithCapacity(std::int64_t capacity) {
  return wrapOrNil<NSMutableDictionary>(objc::send<::id, "dictionaryWithCapacity:">(ClassRef(), capacityHint(low32(capacity))));
}

// An absent dictionary gives nullptr here, while the constructor taking the same argument raises.
std::shared_ptr<NSMutableDictionary> NSMutableDictionary::CreateWithDictionary(const std::shared_ptr<NSDictionary>& other) {
  if (idOf(other) == nullptr) return nullptr;
  return wrapOrNil<NSMutableDictionary>(objc::send<::id, "dictionaryWithDictionary:">(ClassRef(), other->Id()));
}

std::shared_ptr<NSMutableDictionary> NSMutableDictionary::CreateWithFile(const std::filesystem::path& file) {
  if (file.empty()) return nullptr;
  return wrapOrNil<NSMutableDictionary>(
      objc::send<::id, "dictionaryWithContentsOfFile:">(ClassRef(), objc::string(file.string())));
}

std::shared_ptr<NSMutableDictionary> NSMutableDictionary::CreateWithURL(const std::shared_ptr<NSObject>& url) {
  if (idOf(url) == nullptr) return nullptr;
  return wrapOrNil<NSMutableDictionary>(objc::send<::id, "dictionaryWithContentsOfURL:">(ClassRef(), url->Id()));
}

// When both are nil, either message may be raised, since C++ does not fix the order in which the
// two checks run.
std::shared_ptr<NSMutableDictionary> NSMutableDictionary::CreateWithObject(::id key, ::id value) {
  return wrapOrNil<NSMutableDictionary>(
      objc::send<::id, "dictionaryWithObject:forKey:">(ClassRef(), checkedValue(value), checkedKey(key)));
}

std::shared_ptr<NSMutableDictionary> NSMutableDictionary::CreateWithObjects(const std::vector<std::shared_ptr<NSObject>>& keys,
                                                                            const std::vector<std::shared_ptr<NSObject>>& objects) {
  // Named locals keep both native arrays alive until the message has been sent.
  const NSArray keyArray(keys);
  const NSArray objectArray(objects);
  return wrapOrNil<NSMutableDictionary>(
      objc::send<::id, "dictionaryWithObjects:forKeys:">(ClassRef(), objectArray.Id(), keyArray.Id()));
}

// Adds the entry or replaces the value under an equal key. The platform copies the key, so it must
// support copying.
void NSMutableDictionary::Value(::id key, ::id value) {
  objc::send<void, "setObject:forKey:">(Id(), checkedValue(value), checkedKey(key));
}

// For keys in both dictionaries the other one wins: {a:1, b:2} with {b:3, c:4} becomes {a:1, b:3,
// c:4}.
void NSMutableDictionary::AddEntries(const std::shared_ptr<NSDictionary>& other) {
  // Tests the pointer only: a wrapper of nil passes and its nil id is sent.
  if (!other) throw NilObjectException("Cocoa.NSMutableDictionary.AddEntries: d cannot be nil.");
  objc::send<void, "addEntriesFromDictionary:">(Id(), other->Id());
}

// Changes this dictionary and returns it; no third one is made, so callers who need the old
// content must copy it first.
std::shared_ptr<NSMutableDictionary> NSMutableDictionary::Operator_Add(const std::shared_ptr<NSDictionary>& other) {
  AddEntries(other);
  // lock() gives nullptr when no shared_ptr manages this object, where shared_from_this() would
  // throw; the entries have been added by then.
  return std::static_pointer_cast<NSMutableDictionary>(weak_from_this().lock());
}

void NSMutableDictionary::Remove(const std::shared_ptr<NSArray>& keys) {
  if (idOf(keys) == nullptr) return;
  objc::send<void, "removeObjectsForKeys:">(Id(), keys->Id());
}

// A key that is not present changes nothing, but a nil key raises before anything is sent.
void NSMutableDictionary::Remove(::id key) { objc::send<void, "removeObjectForKey:">(Id(), checkedKey(key)); }

void NSMutableDictionary::RemoveAll() { objc::send<void, "removeAllObjects">(Id()); }

void NSMutableDictionary::Clear() { RemoveAll(); }

void NSMutableDictionary::Replace(const std::shared_ptr<NSDictionary>& other) {
  // An absent dictionary leaves the content as it was; it does not empty it. RemoveAll() is the
  // way to do that.
  if (idOf(other) == nullptr) return;
  objc::send<void, "setDictionary:">(Id(), other->Id());
}

}  // namespace Cocoa
