/*
 * Makes and edits native mutable arrays through the Objective-C runtime. Constructors pass an
 * alloc/init result to the parent as owned, while the Create functions wrap what the class's own
 * factory methods answer. Editing methods hold no C++ copy of the elements: they unwrap their
 * arguments and send one message to the wrapped array. Single elements that go in are checked for
 * nil first, whereas whole arrays, index sets and objects to remove pass through idOf() unchecked.
 */
#include "native/foundation/NSMutableArray.h"

#include "native/core/Wrapping.h"
#include "native/foundation/NSString.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

::id arrayOf(const std::vector<std::shared_ptr<NSObject>>& objects) {
  // Returning before Allocate() leaves no allocated object without its init.
  if (objects.empty()) return nullptr;
  // Gathered before the allocation, so an absent element raises while there is nothing to clean
  // up. The ids are borrowed from the wrappers in the list, which must outlive the send; the new
  // array then retains its elements itself.
  const std::vector<::id> ids = nonNilIdsOf(objects);
  return objc::send<::id, "initWithObjects:count:">(NSObject::Allocate("NSMutableArray"), ids.data(), ids.size());
}

// Wraps the texts in order, one new string each, duplicates included. An empty list stays empty
// and so ends as a wrapper of nil in arrayOf().
std::vector<std::shared_ptr<NSObject>> stringsOf(const std::vector<std::string>& texts) {
  std::vector<std::shared_ptr<NSObject>> strings;
  for (const std::string& text : texts) strings.push_back(std::make_shared<NSString>(text));
  return strings;
}

::id contentsOf(const std::filesystem::path& file) {
  if (file.empty()) return nullptr;
  return objc::send<::id, "initWithContentsOfFile:">(NSObject::Allocate("NSMutableArray"), objc::string(file.string()));
}

::id element(const std::shared_ptr<NSObject>& object) { return nonNilIdOf(object, "NSMutableArray: the element is Nil"); }

}  // namespace

Class NSMutableArray::ClassRef() { return objc::cls<"NSMutableArray">(); }

// The class name given to Allocate() matters: an object made from NSArray would not answer the
// editing messages below.
NSMutableArray::NSMutableArray() : NSArray(Initialize(Allocate("NSMutableArray")), true) {}

// Capacity only reserves room: with 100 the array still has a count of 0, and index 0 is the only
// place to insert.
NSMutableArray::NSMutableArray(std::uint32_t capacity)
    : NSArray(objc::send<::id, "initWithCapacity:">(Allocate("NSMutableArray"), capacityHint(capacity)), true) {}

NSMutableArray::NSMutableArray(const std::filesystem::path& file) : NSArray(contentsOf(file), true) {}

// Reached through the public template constructor, which packs its URL into a URLArgument so that
// this overload cannot be confused with the one for arrays.
NSMutableArray::NSMutableArray(const URLArgument& url)
    : NSArray(initialisedWithContentsOf("NSMutableArray", idOf(url.url)), true) {}

// A shallow copy: both arrays share the elements, but adding to or removing from one leaves the
// other alone.
NSMutableArray::NSMutableArray(const std::shared_ptr<NSArray>& other)
    : NSArray(objc::send<::id, "initWithArray:">(Allocate("NSMutableArray"), idOf(other)), true) {}

// With copyItems true each element is sent a copy message, so the elements must support copying.
// The cast gives the message the platform's own BOOL type.
NSMutableArray::NSMutableArray(const std::shared_ptr<NSArray>& other, bool copyItems)
    : NSArray(objc::send<::id, "initWithArray:copyItems:">(Allocate("NSMutableArray"), idOf(other), static_cast<BOOL>(copyItems)),
              true) {}

NSMutableArray::NSMutableArray(const std::vector<std::shared_ptr<NSObject>>& objects) : NSArray(arrayOf(objects), true) {}

NSMutableArray::NSMutableArray(const std::vector<std::string>& texts) : NSMutableArray(stringsOf(texts)) {}

std::shared_ptr<NSMutableArray> NSMutableArray::Create() { return classAnswer<NSMutableArray, "array">(ClassRef()); }

std::shared_ptr<NSMutableArray> NSMutableArray::CreateWithArray(const std::shared_ptr<NSArray>& other) {
  return wrapOrNil<NSMutableArray>(objc::send<::id, "arrayWithArray:">(ClassRef(), idOf(other)));
}

std::shared_ptr<NSMutableArray> NSMutableArray::CreateWithCapacity(std::uint32_t capacity) {
  return wrapOrNil<NSMutableArray>(objc::send<::id, "arrayWithCapacity:">(ClassRef(), capacityHint(capacity)));
}

std::shared_ptr<NSMutableArray> NSMutableArray::CreateWithFile(const std::filesystem::path& file) {
  if (file.empty()) return nullptr;
  return wrapOrNil<NSMutableArray>(objc::send<::id, "arrayWithContentsOfFile:">(ClassRef(), objc::string(file.string())));
}

// The parameter is a plain NSObject and its class is not checked, so the caller must pass a
// wrapper of a URL.
std::shared_ptr<NSMutableArray> NSMutableArray::CreateWithURL(const std::shared_ptr<NSObject>& url) {
  if (idOf(url) == nullptr) return nullptr;
  return wrapOrNil<NSMutableArray>(objc::send<::id, "arrayWithContentsOfURL:">(ClassRef(), url->Id()));
}

std::shared_ptr<NSMutableArray> NSMutableArray::CreateWithObject(const std::shared_ptr<NSObject>& object) {
  // The platform raises an Objective-C exception for a nil element, so it must not get that far.
  if (idOf(object) == nullptr) return nullptr;
  return wrapOrNil<NSMutableArray>(objc::send<::id, "arrayWithObject:">(ClassRef(), object->Id()));
}

std::shared_ptr<NSMutableArray> NSMutableArray::CreateWithObjects(const std::vector<std::shared_ptr<NSObject>>& objects) {
  if (objects.empty()) return nullptr;
  const std::vector<::id> ids = nonNilIdsOf(objects);
  return wrapOrNil<NSMutableArray>(objc::send<::id, "arrayWithObjects:count:">(ClassRef(), ids.data(), ids.size()));
}

// The static pointer type picks the overload: an array held as NSArray has its elements added one
// by one, while the same array held as NSObject goes in as a single element.
void NSMutableArray::Append(const std::shared_ptr<NSArray>& objects) {
  objc::send<void, "addObjectsFromArray:">(Id(), idOf(objects));
}

void NSMutableArray::Append(const std::shared_ptr<NSObject>& object) { objc::send<void, "addObject:">(Id(), element(object)); }

// Both arguments must have the same count, and the indexes are positions in the finished array: x
// and y at 0 and 2 turn [a, b] into [x, a, y, b].
void NSMutableArray::Insert(const std::shared_ptr<NSArray>& objects, const std::shared_ptr<NSIndexSet>& indexes) {
  objc::send<void, "insertObjects:atIndexes:">(Id(), idOf(objects), idOf(indexes));
}

// An index equal to the count appends; a larger one makes the platform raise. The cast widens the
// index to the native unsigned long.
void NSMutableArray::Insert(const std::shared_ptr<NSObject>& object, std::uint32_t index) {
  objc::send<void, "insertObject:atIndex:">(Id(), element(object), static_cast<unsigned long>(index));
}

void NSMutableArray::Remove(NSRange range) { objc::send<void, "removeObjectsInRange:">(Id(), range); }

void NSMutableArray::Remove(const std::shared_ptr<NSArray>& objects) {
  objc::send<void, "removeObjectsInArray:">(Id(), idOf(objects));
}

// The indexes refer to positions before the removal: 0 and 2 taken from [a, b, c] leave [b].
// Removing them one at a time in rising order would shift the later ones.
void NSMutableArray::Remove(const std::shared_ptr<NSIndexSet>& indexes) {
  objc::send<void, "removeObjectsAtIndexes:">(Id(), idOf(indexes));
}

void NSMutableArray::Remove(const std::shared_ptr<NSObject>& object) { objc::send<void, "removeObject:">(Id(), idOf(object)); }

void NSMutableArray::Remove(const std::shared_ptr<NSObject>& object, NSRange range) {
  objc::send<void, "removeObject:inRange:">(Id(), idOf(object), range);
}

// Elements after the index move down by one, so a loop that removes by index should run from the
// end.
void NSMutableArray::Remove(std::uint32_t index) { objc::send<void, "removeObjectAtIndex:">(Id(), static_cast<unsigned long>(index)); }

void NSMutableArray::RemoveAll() { objc::send<void, "removeAllObjects">(Id()); }

void NSMutableArray::RemoveIdentical(const std::shared_ptr<NSObject>& object) {
  objc::send<void, "removeObjectIdenticalTo:">(Id(), idOf(object));
}

void NSMutableArray::RemoveIdentical(const std::shared_ptr<NSObject>& object, NSRange range) {
  objc::send<void, "removeObjectIdenticalTo:inRange:">(Id(), idOf(object), range);
}

void NSMutableArray::RemoveLast() { objc::send<void, "removeLastObject">(Id()); }

// The lengths may differ: location 1, length 2 of [a, b, c, d] replaced by [x] gives [a, x, d].
void NSMutableArray::Replace(NSRange range, const std::shared_ptr<NSArray>& objects) {
  objc::send<void, "replaceObjectsInRange:withObjectsFromArray:">(Id(), range, idOf(objects));
}

void NSMutableArray::Replace(NSRange range, const std::shared_ptr<NSArray>& objects, NSRange sourceRange) {
  objc::send<void, "replaceObjectsInRange:withObjectsFromArray:range:">(Id(), range, idOf(objects), sourceRange);
}

void NSMutableArray::Replace(const std::shared_ptr<NSArray>& objects) { objc::send<void, "setArray:">(Id(), idOf(objects)); }

// Pairs indexes and objects in rising order, so the counts must match: 0 and 2 with [x, y] turn
// [a, b, c] into [x, b, y].
void NSMutableArray::Replace(const std::shared_ptr<NSIndexSet>& indexes, const std::shared_ptr<NSArray>& objects) {
  objc::send<void, "replaceObjectsAtIndexes:withObjects:">(Id(), idOf(indexes), idOf(objects));
}

// The index must name an existing element; unlike Insert(), the count itself is not valid here.
void NSMutableArray::Replace(std::uint32_t index, const std::shared_ptr<NSObject>& object) {
  objc::send<void, "replaceObjectAtIndex:withObject:">(Id(), static_cast<unsigned long>(index), element(object));
}

}  // namespace Cocoa
