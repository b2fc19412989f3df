// A native immutable set of distinct objects.
#pragma once

#include "native/foundation/NSArray.h"
#include "native/foundation/NSEnumerator.h"
#include "native/foundation/NSPredicate.h"

namespace Cocoa {

class NSSet : public NSObject {
 public:
  using NSObject::NSObject;
  // Absent arrays and sets are sent as nil.
  explicit NSSet(const std::shared_ptr<NSArray>& objects);
  // The members in one "initWithObjects:count:"; an empty list leaves a wrapper of nil and an
  // absent element raises NilObjectException, both before anything is made.
  explicit NSSet(const std::vector<std::shared_ptr<NSObject>>& objects);
  explicit NSSet(const std::shared_ptr<NSSet>& other);
  NSSet(const std::shared_ptr<NSSet>& other, bool copyItems);

  static std::shared_ptr<NSSet> Create();
  static std::shared_ptr<NSSet> CreateWithArray(const std::shared_ptr<NSArray>& objects);
  // nullptr, nothing sent, for an absent object: a set cannot hold nil.
  static std::shared_ptr<NSSet> CreateWithObject(const std::shared_ptr<NSObject>& object);
  // nullptr for an empty list; NilObjectException for an absent element.
  static std::shared_ptr<NSSet> CreateWithObjects(const std::vector<std::shared_ptr<NSObject>>& objects);
  static std::shared_ptr<NSSet> CreateWithSet(const std::shared_ptr<NSSet>& other);

  std::shared_ptr<NSArray> AllObjects() const;
  // A plain wrapper, whatever the member's class; nullptr for an empty set.
  std::shared_ptr<NSObject> AnyObject() const;
  // Object, set and locale arguments are sent as nil when absent.
  bool ContainsObject(const std::shared_ptr<NSObject>& object) const;
  // The low 32 bits of the native count.
  std::uint32_t Count() const;
  using NSObject::Description;
  std::string Description(const std::shared_ptr<NSObject>& locale) const;
  std::shared_ptr<NSEnumerator> Enumerator() const;
  std::shared_ptr<NSSet> FilteredSet(const std::shared_ptr<NSPredicate>& predicate) const;
  bool Intersects(const std::shared_ptr<NSSet>& other) const;
  bool IsEqual(const std::shared_ptr<NSSet>& other) const;
  bool IsSubsetOf(const std::shared_ptr<NSSet>& other) const;
  // Sends the named selector (with the object's reference as its argument) to every member.
  void MakeObjectsPerformSelector(const std::string& selectorName) const;
  void MakeObjectsPerformSelector(const std::string& selectorName, const std::shared_ptr<NSObject>& object) const;
  // New sets; the receiver is unchanged. An absent object raises NilObjectException.
  std::shared_ptr<NSSet> SetByAddingObject(const std::shared_ptr<NSObject>& object) const;
  std::shared_ptr<NSSet> SetByAddingObjectsFromArray(const std::shared_ptr<NSArray>& objects) const;
  std::shared_ptr<NSSet> SetByAddingObjectsFromSet(const std::shared_ptr<NSSet>& other) const;
  // `descriptors` is an array of sort descriptors.
  std::shared_ptr<NSArray> SortedArray(const std::shared_ptr<NSArray>& descriptors) const;
  // Key-value coding over every member; the read answers a plain wrapper.
  std::shared_ptr<NSObject> Value(const std::string& key) const;
  void Value(const std::string& key, const std::shared_ptr<NSObject>& value) const;

 private:
  static Class ClassRef();
};

}  // namespace Cocoa
