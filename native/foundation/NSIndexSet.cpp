/*
 * Wraps a native immutable index set: makes one from nothing, an index, a range or another set,
 * and answers queries by forwarding them. Constructors initialise an allocated object, while the
 * Create methods use the class factories. Indexes() copies the content out in one call, and
 * VariantValue() builds on it.
 */
#include "native/foundation/NSIndexSet.h"

#include "native/core/Wrapping.h"

namespace Cocoa {

Class NSIndexSet::ClassRef() { return objc::cls<"NSIndexSet">(); }

NSIndexSet::NSIndexSet() : NSObject(Initialize(Allocate("NSIndexSet")), true) {}

NSIndexSet::NSIndexSet(NSRange range)
    : NSObject(objc::send<::id, "initWithIndexesInRange:">(Allocate("NSIndexSet"), range), true) {}

NSIndexSet::NSIndexSet(const std::shared_ptr<NSIndexSet>& other)
    : NSObject(objc::send<::id, "initWithIndexSet:">(Allocate("NSIndexSet"), idOf(other)), true) {}

// The index is widened to the native unsigned word, so the argument matches the width the message
// expects.
NSIndexSet::NSIndexSet(std::uint32_t index)
    : NSObject(objc::send<::id, "initWithIndex:">(Allocate("NSIndexSet"), static_cast<unsigned long>(index)), true) {}

std::shared_ptr<NSIndexSet> NSIndexSet::Create() {
  return wrapOrNil<NSIndexSet>(objc::send<::id, "indexSet">(ClassRef()));
}

std::shared_ptr<NSIndexSet> NSIndexSet::CreateWithIndex(std::uint32_t index) {
  return wrapOrNil<NSIndexSet>(objc::send<::id, "indexSetWithIndex:">(ClassRef(), static_cast<unsigned long>(index)));
}

std::shared_ptr<NSIndexSet> NSIndexSet::CreateWithRange(NSRange range) {
  return wrapOrNil<NSIndexSet>(objc::send<::id, "indexSetWithIndexesInRange:">(ClassRef(), range));
}

std::int64_t NSIndexSet::Count() const { return static_cast<std::int64_t>(objc::send<unsigned long, "count">(Id())); }

// The cast keeps NSNotFound intact, as it is the largest signed value; callers must test for it
// before using the result as an index.
std::int64_t NSIndexSet::FirstIndex() const { return static_cast<std::int64_t>(objc::send<unsigned long, "firstIndex">(Id())); }

std::int64_t NSIndexSet::LastIndex() const { return static_cast<std::int64_t>(objc::send<unsigned long, "lastIndex">(Id())); }

// True when the whole range is in the set, whereas intersects needs one shared index. For a set of
// 3 and 4, the range at 4 of length 2 covers 4 and 5: this answers false, intersects true.
bool NSIndexSet::Contains(NSRange range) const { return objc::send<BOOL, "containsIndexesInRange:">(Id(), range) != 0; }

bool NSIndexSet::Contains(const std::shared_ptr<NSIndexSet>& other) const {
  return objc::send<BOOL, "containsIndexes:">(Id(), nonNilIdOf(other, "NSIndexSet.Contains: the set is Nil")) != 0;
}

bool NSIndexSet::Contains(std::uint32_t index) const {
  return objc::send<BOOL, "containsIndex:">(Id(), static_cast<unsigned long>(index)) != 0;
}

std::int64_t NSIndexSet::Count(NSRange range) const {
  return static_cast<std::int64_t>(objc::send<unsigned long, "countOfIndexesInRange:">(Id(), range));
}

bool NSIndexSet::intersects(NSRange range) const { return objc::send<BOOL, "intersectsIndexesInRange:">(Id(), range) != 0; }

// The result tells equal from different and gives no order, so it cannot serve for sorting.
int NSIndexSet::Operator_Compare(const std::shared_ptr<NSIndexSet>& other) const {
  // With nil on either side the pointers decide: two nils give 0, one nil gives 1.
  if (idOf(other) == nullptr || Id() == nullptr) return idOf(other) == Id() ? 0 : 1;
  return objc::send<BOOL, "isEqualToIndexSet:">(Id(), other->Id()) != 0 ? 0 : 1;
}

std::vector<std::int64_t> NSIndexSet::Indexes() const {
  std::vector<unsigned long> indexes(static_cast<std::size_t>(Count()));
  if (indexes.empty()) return {};  // GNUstep refuses a buffer of nothing
  // The null range asks for the whole set, and the buffer has exactly one slot for each index
  // counted above.
  const unsigned long got = objc::send<unsigned long, "getIndexes:maxCount:inIndexRange:">(
      Id(), indexes.data(), static_cast<unsigned long>(indexes.size()), static_cast<NSRange*>(nullptr));
  // Keeps as many entries as were reported written. For a set of 2, 5 and 6, the buffer has 3
  // slots, got is 3 and the result is 2, 5, 6.
  return std::vector<std::int64_t>(indexes.begin(), indexes.begin() + static_cast<std::ptrdiff_t>(got));
}

Variant NSIndexSet::VariantValue() const {
  // The element type is set up front, so an empty set still gives an Int64 array.
  auto values = std::make_shared<VariantArray>(VariantArray{Variant::TypeInt64, {}});
  for (std::int64_t index : Indexes()) values->Items.emplace_back(index);
  return values;
}

}  // namespace Cocoa
