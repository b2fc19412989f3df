#include "native/foundation/NSMutableArray.h"

#include "native/foundation/Arguments.h"

namespace Cocoa {

NSMutableArray::NSMutableArray() : NSArray(Initialize(Allocate("NSMutableArray")), true) {}

NSMutableArray::NSMutableArray(std::uint64_t capacity)
    : NSArray(objc::send<::id, "initWithCapacity:">(Allocate("NSMutableArray"), static_cast<unsigned long>(capacity)), true) {}

std::shared_ptr<NSMutableArray> NSMutableArray::CreateWithCapacity(std::uint64_t capacity) {
  return retainedOrNil<NSMutableArray>(
      objc::send<::id, "arrayWithCapacity:">(objc::cls<"NSMutableArray">(), static_cast<unsigned long>(capacity)));
}

void NSMutableArray::Append(const std::shared_ptr<NSObject>& object) {
  objc::send<void, "addObject:">(Id(), requiredId(object, "NSMutableArray.Append: the object is Nil"));
}

void NSMutableArray::Insert(std::uint64_t index, const std::shared_ptr<NSObject>& object) {
  ::id reference = requiredId(object, "NSMutableArray.Insert: the object is Nil");
  objc::send<void, "insertObject:atIndex:">(Id(), reference, static_cast<unsigned long>(index));
}

void NSMutableArray::Remove(std::uint64_t index) { objc::send<void, "removeObjectAtIndex:">(Id(), static_cast<unsigned long>(index)); }

void NSMutableArray::RemoveAll() { objc::send<void, "removeAllObjects">(Id()); }

}  // namespace Cocoa
