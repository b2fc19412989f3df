#include "native/foundation/NSMutableIndexSet.h"

namespace Cocoa {

NSMutableIndexSet::NSMutableIndexSet() : NSIndexSet(Initialize(Allocate("NSMutableIndexSet")), true) {}

void NSMutableIndexSet::Add(std::int64_t index) { objc::send<void, "addIndex:">(Id(), static_cast<unsigned long>(index)); }

void NSMutableIndexSet::Add(NSRange range) { objc::send<void, "addIndexesInRange:">(Id(), range); }

void NSMutableIndexSet::Remove(std::int64_t index) { objc::send<void, "removeIndex:">(Id(), static_cast<unsigned long>(index)); }

void NSMutableIndexSet::RemoveAll() { objc::send<void, "removeAllIndexes">(Id()); }

}  // namespace Cocoa
