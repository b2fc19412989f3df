/*
 * Builds native sets and passes questions about them to the platform. The constructors allocate
 * and initialise, so they hand over an owned reference with true; the static methods use the
 * class's own factory messages and answer nullptr for nil. Lists of wrappers are first turned into
 * plain ids, which the wrappers in the caller's list keep alive during the send. The methods that
 * add or filter leave the receiver alone and answer another set.
 */
#include "native/foundation/NSSet.h"

#include "native/core/Wrapping.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

// Turns a nil answer into nullptr, unlike the constructors, which can leave a wrapper of nil.
std::shared_ptr<NSSet> wrapped(::id set) { return wrapOrNil<NSSet>(set); }

::id setOf(const std::vector<std::shared_ptr<NSObject>>& objects) {
  if (objects.empty()) return nullptr;
  // The ids are gathered before Allocate, so an absent element raises while there is no allocated
  // set that would be left without an owner.
  const std::vector<::id> ids = nonNilIdsOf(objects);
  // The count is that of the ids passed, not of the members kept: three ids of which two are equal
  // make a set whose Count is 2.
  return objc::send<::id, "initWithObjects:count:">(NSObject::Allocate("NSSet"), ids.data(), ids.size());
}

}  // namespace

Class NSSet::ClassRef() { return objc::cls<"NSSet">(); }

// Allocation already gives one reference. The flag true lets the wrapper take it over; with false
// a second retain would be added and the set would never be freed.
NSSet::NSSet(const std::shared_ptr<NSArray>& objects)
    : NSObject(objc::send<::id, "initWithArray:">(Allocate("NSSet"), idOf(objects)), true) {}

NSSet::NSSet(const std::vector<std::shared_ptr<NSObject>>& objects) : NSObject(setOf(objects), true) {}

NSSet::NSSet(const std::shared_ptr<NSSet>& other)
    : NSObject(objc::send<::id, "initWithSet:">(Allocate("NSSet"), idOf(other)), true) {}

// With copyItems the new set holds copies, so the members must support copying; without it both
// sets share the same member objects.
NSSet::NSSet(const std::shared_ptr<NSSet>& other, bool copyItems)
    : NSObject(objc::send<::id, "initWithSet:copyItems:">(Allocate("NSSet"), idOf(other), static_cast<BOOL>(copyItems)), true) {}

std::shared_ptr<NSSet> NSSet::Create() { return classAnswer<NSSet, "set">(ClassRef()); }

std::shared_ptr<NSSet> NSSet::CreateWithArray(const std::shared_ptr<NSArray>& objects) {
  return wrapped(objc::send<::id, "setWithArray:">(ClassRef(), idOf(objects)));
}

std::shared_ptr<NSSet> NSSet::CreateWithObject(const std::shared_ptr<NSObject>& object) {
  // Also guards the object->Id() below, which needs a real pointer.
  if (idOf(object) == nullptr) return nullptr;
  return wrapped(objc::send<::id, "setWithObject:">(ClassRef(), object->Id()));
}

std::shared_ptr<NSSet> NSSet::CreateWithObjects(const std::vector<std::shared_ptr<NSObject>>& objects) {
  if (objects.empty()) return nullptr;
  const std::vector<::id> ids = nonNilIdsOf(objects);
  return wrapped(objc::send<::id, "setWithObjects:count:">(ClassRef(), ids.data(), ids.size()));
}

std::shared_ptr<NSSet> NSSet::CreateWithSet(const std::shared_ptr<NSSet>& other) {
  return wrapped(objc::send<::id, "setWithSet:">(ClassRef(), idOf(other)));
}

std::shared_ptr<NSArray> NSSet::AllObjects() const { return wrapOrNil<NSArray>(objc::send<::id, "allObjects">(Id())); }

// Which member comes back is the platform's choice; callers must not rely on an order or on
// chance.
std::shared_ptr<NSObject> NSSet::AnyObject() const { return wrapOrNil<NSObject>(objc::send<::id, "anyObject">(Id())); }

// Membership goes by equality and hash, not by identity, so another object that is equal to a
// member is found too.
bool NSSet::ContainsObject(const std::shared_ptr<NSObject>& object) const {
  return objc::send<BOOL, "containsObject:">(Id(), idOf(object)) != 0;
}

std::uint32_t NSSet::Count() const { return static_cast<std::uint32_t>(objc::send<unsigned long, "count">(Id())); }

std::string NSSet::Description(const std::shared_ptr<NSObject>& locale) const {
  return objc::text(objc::send<::id, "descriptionWithLocale:">(Id(), idOf(locale)));
}

std::shared_ptr<NSEnumerator> NSSet::Enumerator() const {
  return wrapOrNil<NSEnumerator>(objc::send<::id, "objectEnumerator">(Id()));
}

std::shared_ptr<NSSet> NSSet::FilteredSet(const std::shared_ptr<NSPredicate>& predicate) const {
  return wrapped(objc::send<::id, "filteredSetUsingPredicate:">(Id(), idOf(predicate)));
}

bool NSSet::Intersects(const std::shared_ptr<NSSet>& other) const {
  return objc::send<BOOL, "intersectsSet:">(Id(), idOf(other)) != 0;
}

bool NSSet::IsEqual(const std::shared_ptr<NSSet>& other) const {
  return objc::send<BOOL, "isEqualToSet:">(Id(), idOf(other)) != 0;
}

// The receiver is the smaller side: {1, 2} is a subset of {1, 2, 3} but not the other way round,
// and equal sets are subsets of each other.
bool NSSet::IsSubsetOf(const std::shared_ptr<NSSet>& other) const {
  return objc::send<BOOL, "isSubsetOfSet:">(Id(), idOf(other)) != 0;
}

// const covers the set only: the selector may change the members themselves. Their answers are
// dropped, and the order of the calls is not defined.
void NSSet::MakeObjectsPerformSelector(const std::string& selectorName) const {
  objc::send<void, "makeObjectsPerformSelector:">(Id(), objc::selector(selectorName));
}

void NSSet::MakeObjectsPerformSelector(const std::string& selectorName, const std::shared_ptr<NSObject>& object) const {
  objc::send<void, "makeObjectsPerformSelector:withObject:">(Id(), objc::selector(selectorName), idOf(object));
}

std::shared_ptr<NSSet> NSSet::SetByAddingObject(const std::shared_ptr<NSObject>& object) const {
  // nonNilIdOf raises with this text before the message goes out, so nil does not reach the native
  // set.
  return wrapped(objc::send<::id, "setByAddingObject:">(Id(), nonNilIdOf(object, "NSSet.SetByAddingObject: the object is Nil")));
}

std::shared_ptr<NSSet> NSSet::SetByAddingObjectsFromArray(const std::shared_ptr<NSArray>& objects) const {
  return wrapped(objc::send<::id, "setByAddingObjectsFromArray:">(Id(), idOf(objects)));
}

std::shared_ptr<NSSet> NSSet::SetByAddingObjectsFromSet(const std::shared_ptr<NSSet>& other) const {
  return wrapped(objc::send<::id, "setByAddingObjectsFromSet:">(Id(), idOf(other)));
}

// The first descriptor decides the order, and later ones only break ties.
std::shared_ptr<NSArray> NSSet::SortedArray(const std::shared_ptr<NSArray>& descriptors) const {
  return wrapOrNil<NSArray>(objc::send<::id, "sortedArrayUsingDescriptors:">(Id(), idOf(descriptors)));
}

// The answers of the members are collected in a set, so equal ones fall together: values 1, 1 and
// 2 leave two.
std::shared_ptr<NSObject> NSSet::Value(const std::string& key) const {
  return wrapOrNil<NSObject>(objc::send<::id, "valueForKey:">(Id(), objc::string(key)));
}

// The native message takes the value first and the key second, the reverse of this signature.
void NSSet::Value(const std::string& key, const std::shared_ptr<NSObject>& value) const {
  objc::send<void, "setValue:forKey:">(Id(), idOf(value), objc::string(key));
}

}  // namespace Cocoa
