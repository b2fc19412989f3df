/*
 * Sends one native message per edit or query to a mutable index set, with no C++ state kept beside
 * the native object. Constructors allocate and initialise, so they adopt the result as owned,
 * while the Create functions ask the class for a ready object and hand it to the wrapping helpers.
 * Edits taking another set test it for nil first; plain indexes and ranges go through unchecked.
 */
#include "native/foundation/NSMutableIndexSet.h"

#include "native/core/Wrapping.h"

namespace Cocoa {

Class NSMutableIndexSet::ClassRef() { return objc::cls<"NSMutableIndexSet">(); }

NSMutableIndexSet::NSMutableIndexSet() : NSIndexSet(Initialize(Allocate("NSMutableIndexSet")), true) {}

NSMutableIndexSet::NSMutableIndexSet(std::int64_t index)
    : NSIndexSet(objc::send<::id, "initWithIndex:">(Allocate("NSMutableIndexSet"), static_cast<unsigned long>(index)), true) {}

NSMutableIndexSet::NSMutableIndexSet(NSRange range)
    : NSIndexSet(objc::send<::id, "initWithIndexesInRange:">(Allocate("NSMutableIndexSet"), range), true) {}

NSMutableIndexSet::NSMutableIndexSet(const std::shared_ptr<NSIndexSet>& other)
    : NSIndexSet(objc::send<::id, "initWithIndexSet:">(Allocate("NSMutableIndexSet"), idOf(other)), true) {}

std::shared_ptr<NSMutableIndexSet> NSMutableIndexSet::Create() { return classAnswer<NSMutableIndexSet, "indexSet">(ClassRef()); }

// The index is widened from 32 unsigned bits, so 4294967295 stays that number and does not become
// the largest native index.
std::shared_ptr<NSMutableIndexSet> NSMutableIndexSet::CreateWithIndex(std::uint32_t index) {
  return wrapOrNil<NSMutableIndexSet>(objc::send<::id, "indexSetWithIndex:">(ClassRef(), static_cast<unsigned long>(index)));
}

std::shared_ptr<NSMutableIndexSet> NSMutableIndexSet::CreateWithRange(NSRange range) {
  return wrapOrNil<NSMutableIndexSet>(objc::send<::id, "indexSetWithIndexesInRange:">(ClassRef(), range));
}

void NSMutableIndexSet::Add(NSRange range) { objc::send<void, "addIndexesInRange:">(Id(), range); }

void NSMutableIndexSet::Add(std::int64_t index) { objc::send<void, "addIndex:">(Id(), static_cast<unsigned long>(index)); }

void NSMutableIndexSet::Add(const std::shared_ptr<NSIndexSet>& other) {
  // The test also covers an absent wrapper, so `other` is dereferenced only once it is known to
  // exist.
  if (idOf(other) == nullptr) return;
  objc::send<void, "addIndexes:">(Id(), other->Id());
}

void NSMutableIndexSet::Remove(NSRange range) { objc::send<void, "removeIndexesInRange:">(Id(), range); }

void NSMutableIndexSet::Remove(std::int64_t index) { objc::send<void, "removeIndex:">(Id(), static_cast<unsigned long>(index)); }

void NSMutableIndexSet::Remove(const std::shared_ptr<NSIndexSet>& other) {
  if (idOf(other) == nullptr) return;
  objc::send<void, "removeIndexes:">(Id(), other->Id());
}

void NSMutableIndexSet::RemoveAll() { objc::send<void, "removeAllIndexes">(Id()); }

// `start` is widened without a sign and `delta` keeps its own: {2, 5, 6} with start 5 and delta -2
// becomes {2, 3, 4}.
void NSMutableIndexSet::Shift(std::uint32_t start, std::int64_t delta) {
  objc::send<void, "shiftIndexesStartingAtIndex:by:">(Id(), static_cast<unsigned long>(start), static_cast<long>(delta));
}

}  // namespace Cocoa
