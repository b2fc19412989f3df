#include "native/foundation/NSSet.h"

#include "native/foundation/Arguments.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

std::shared_ptr<NSSet> wrapped(::id set) { return retainedOrNil<NSSet>(set); }

::id setOf(const std::vector<std::shared_ptr<NSObject>>& objects) {
  if (objects.empty()) return nullptr;
  const std::vector<::id> ids = requiredIds(objects);
  return objc::send<::id, "initWithObjects:count:">(NSObject::Allocate("NSSet"), ids.data(), ids.size());
}

}  // namespace

Class NSSet::ClassRef() { return objc::cls<"NSSet">(); }

NSSet::NSSet(const std::shared_ptr<NSArray>& objects)
    : NSObject(objc::send<::id, "initWithArray:">(Allocate("NSSet"), optionalId(objects)), true) {}

NSSet::NSSet(const std::vector<std::shared_ptr<NSObject>>& objects) : NSObject(setOf(objects), true) {}

NSSet::NSSet(const std::shared_ptr<NSSet>& other)
    : NSObject(objc::send<::id, "initWithSet:">(Allocate("NSSet"), optionalId(other)), true) {}

NSSet::NSSet(const std::shared_ptr<NSSet>& other, bool copyItems)
    : NSObject(objc::send<::id, "initWithSet:copyItems:">(Allocate("NSSet"), optionalId(other), static_cast<BOOL>(copyItems)), true) {}

std::shared_ptr<NSSet> NSSet::Create() { return classAnswer<NSSet, "set">(ClassRef()); }

std::shared_ptr<NSSet> NSSet::CreateWithArray(const std::shared_ptr<NSArray>& objects) {
  return wrapped(objc::send<::id, "setWithArray:">(ClassRef(), optionalId(objects)));
}

std::shared_ptr<NSSet> NSSet::CreateWithObject(const std::shared_ptr<NSObject>& object) {
  if (optionalId(object) == nullptr) return nullptr;
  return wrapped(objc::send<::id, "setWithObject:">(ClassRef(), object->Id()));
}

std::shared_ptr<NSSet> NSSet::CreateWithObjects(const std::vector<std::shared_ptr<NSObject>>& objects) {
  if (objects.empty()) return nullptr;
  const std::vector<::id> ids = requiredIds(objects);
  return wrapped(objc::send<::id, "setWithObjects:count:">(ClassRef(), ids.data(), ids.size()));
}

std::shared_ptr<NSSet> NSSet::CreateWithSet(const std::shared_ptr<NSSet>& other) {
  return wrapped(objc::send<::id, "setWithSet:">(ClassRef(), optionalId(other)));
}

std::shared_ptr<NSArray> NSSet::AllObjects() const { return retainedOrNil<NSArray>(objc::send<::id, "allObjects">(Id())); }

std::shared_ptr<NSObject> NSSet::AnyObject() const { return retainedOrNil<NSObject>(objc::send<::id, "anyObject">(Id())); }

bool NSSet::ContainsObject(const std::shared_ptr<NSObject>& object) const {
  return objc::send<BOOL, "containsObject:">(Id(), optionalId(object)) != 0;
}

std::uint32_t NSSet::Count() const { return static_cast<std::uint32_t>(objc::send<unsigned long, "count">(Id())); }

std::string NSSet::Description(const std::shared_ptr<NSObject>& locale) const {
  return objc::text(objc::send<::id, "descriptionWithLocale:">(Id(), optionalId(locale)));
}

std::shared_ptr<NSEnumerator> NSSet::Enumerator() const {
  return retainedOrNil<NSEnumerator>(objc::send<::id, "objectEnumerator">(Id()));
}

std::shared_ptr<NSSet> NSSet::FilteredSet(const std::shared_ptr<NSPredicate>& predicate) const {
  return wrapped(objc::send<::id, "filteredSetUsingPredicate:">(Id(), optionalId(predicate)));
}

bool NSSet::Intersects(const std::shared_ptr<NSSet>& other) const {
  return objc::send<BOOL, "intersectsSet:">(Id(), optionalId(other)) != 0;
}

bool NSSet::IsEqual(const std::shared_ptr<NSSet>& other) const {
  return objc::send<BOOL, "isEqualToSet:">(Id(), optionalId(other)) != 0;
}

bool NSSet::IsSubsetOf(const std::shared_ptr<NSSet>& other) const {
  return objc::send<BOOL, "isSubsetOfSet:">(Id(), optionalId(other)) != 0;
}

void NSSet::MakeObjectsPerformSelector(const std::string& selectorName) const {
  objc::send<void, "makeObjectsPerformSelector:">(Id(), objc::selector(selectorName));
}

void NSSet::MakeObjectsPerformSelector(const std::string& selectorName, const std::shared_ptr<NSObject>& object) const {
  objc::send<void, "makeObjectsPerformSelector:withObject:">(Id(), objc::selector(selectorName), optionalId(object));
}

std::shared_ptr<NSSet> NSSet::SetByAddingObject(const std::shared_ptr<NSObject>& object) const {
  return wrapped(objc::send<::id, "setByAddingObject:">(Id(), requiredId(object, "NSSet.SetByAddingObject: the object is Nil")));
}

std::shared_ptr<NSSet> NSSet::SetByAddingObjectsFromArray(const std::shared_ptr<NSArray>& objects) const {
  return wrapped(objc::send<::id, "setByAddingObjectsFromArray:">(Id(), optionalId(objects)));
}

std::shared_ptr<NSSet> NSSet::SetByAddingObjectsFromSet(const std::shared_ptr<NSSet>& other) const {
  return wrapped(objc::send<::id, "setByAddingObjectsFromSet:">(Id(), optionalId(other)));
}

std::shared_ptr<NSArray> NSSet::SortedArray(const std::shared_ptr<NSArray>& descriptors) const {
  return retainedOrNil<NSArray>(objc::send<::id, "sortedArrayUsingDescriptors:">(Id(), optionalId(descriptors)));
}

std::shared_ptr<NSObject> NSSet::Value(const std::string& key) const {
  return retainedOrNil<NSObject>(objc::send<::id, "valueForKey:">(Id(), objc::string(key)));
}

void NSSet::Value(const std::string& key, const std::shared_ptr<NSObject>& value) const {
  objc::send<void, "setValue:forKey:">(Id(), optionalId(value), objc::string(key));
}

}  // namespace Cocoa
