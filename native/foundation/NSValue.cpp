/*
 * Boxes raw bytes, points, sizes, rectangles and ranges in native NSValue objects and reads them
 * back. Type strings pass through the helpers in the unnamed namespace before the platform sees
 * them: the constructor and CreateWithBytes use them on the way in, CopyInto on the way out. The
 * geometry getters send straight to the native object without comparing its encoding, so the
 * caller has to know what the box holds or ask objCType first.
 */
#include "native/foundation/NSValue.h"

#include "native/core/ClassNames.h"
#include "native/core/Wrapping.h"
#include "platform/objc/SendTypes.h"

#include <optional>

namespace Cocoa {

namespace {

// The size of a value of the type; GNU libobjc would end the process for a type it cannot size.
std::size_t checkedSize(const std::string& type) {
  const std::optional<std::size_t> size = objc::sizeOfType(type);
  if (!size) throw InvalidArgumentException("\"" + type + "\" is no type encoding");
  return *size;
}

// The type as the platform takes it, once it is known to be one.
const char* checkedType(const std::string& type) {
  // Called only for its exception; the size is dropped. The pointer returned below belongs to
  // `type` and is good only while that string lives unchanged.
  checkedSize(type);
  return type.c_str();
}

// The block's address once it is known to hold a whole value of the type.
void* checkedBytes(MemoryBlock& block, const std::string& type) {
  const std::size_t size = checkedSize(type);
  // A larger block is accepted: type "d", a double, needs 8 bytes, so a block of 16 passes and one
  // of 4 throws.
  if (block.Size() < size)
    throw InvalidArgumentException("A value of type \"" + type + "\" needs " + std::to_string(size) + " bytes");
  return block.Data();
}

}  // namespace

Class NSValue::ClassRef() { return objc::cls<"NSValue">(); }

// Only the type can be checked here, as a bare pointer carries no length. The convenience
// constructor returns an object the caller does not own, hence false.
NSValue::NSValue(const void* bytes, const std::string& type)
    : NSObject(objc::send<::id, "valueWithBytes:objCType:">(NSClassFromString("NSValue"), bytes,
                                                            checkedType(type)),
               false) {}

std::shared_ptr<NSValue> NSValue::CreateWithPoint(NSPoint point) {
  return wrapOrNil<NSValue>(objc::send<::id, "valueWithPoint:">(ClassRef(), point));
}

std::shared_ptr<NSValue> NSValue::CreateWithSize(NSSize size) {
  return wrapOrNil<NSValue>(objc::send<::id, "valueWithSize:">(ClassRef(), size));
}

std::shared_ptr<NSValue> NSValue::CreateWithRect(NSRect rect) {
  return wrapOrNil<NSValue>(objc::send<::id, "valueWithRect:">(ClassRef(), rect));
}

std::shared_ptr<NSValue> NSValue::CreateWithRange(NSRange range) {
  return wrapOrNil<NSValue>(objc::send<::id, "valueWithRange:">(ClassRef(), range));
}

std::shared_ptr<NSValue> NSValue::CreateWithBytes(const std::shared_ptr<MemoryBlock>& block, const std::string& type) {
  if (!block) return nullptr;
  // This also vets the type, which is why type.c_str() can be sent below without checkedType.
  const void* bytes = checkedBytes(*block, type);
  return std::make_shared<NSValue>(objc::send<::id, "valueWithBytes:objCType:">(ClassRef(), bytes, type.c_str()), false);
}

NSPoint NSValue::NSPointValue() const { return objc::send<NSPoint, "pointValue">(Id()); }

NSSize NSValue::NSSizeValue() const { return objc::send<NSSize, "sizeValue">(Id()); }

NSRect NSValue::NSRectValue() const { return objc::send<NSRect, "rectValue">(Id()); }

NSRange NSValue::NSRangeValue() const { return objc::send<NSRange, "rangeValue">(Id()); }

std::string NSValue::objCType() const {
  const char* type = objc::send<const char*, "objCType">(Id());
  // Building a std::string from a null pointer is undefined, so a null answer becomes an empty
  // string.
  return type != nullptr ? type : "";
}

bool NSValue::Equals(const std::shared_ptr<NSValue>& other) const {
  // This has to come before the throw, which is then reached only when this wrapper holds a box. A
  // non-null `other` that wraps nil passes both tests and is sent as nil.
  if (!other && Id() == nullptr) return true;
  if (!other) throw NilObjectException();
  return objc::send<BOOL, "isEqualToValue:">(Id(), other->Id()) != 0;
}

void NSValue::CopyInto(const std::shared_ptr<MemoryBlock>& buffer) const {
  if (!buffer) throw NilObjectException("Argument 'buffer' cannot be nil.");
  // Placed after the buffer test, so a missing buffer throws even for a wrapper of nil. With a
  // buffer, a wrapper of nil leaves its bytes as they were.
  if (Id() == nullptr) return;
  // getValue: receives just an address and writes as many bytes as the boxed type has, so the
  // box's own encoding decides how large the buffer must be.
  objc::send<void, "getValue:">(Id(), checkedBytes(*buffer, objCType()));
}

const void* NSValue::PtrValue() const { return objc::send<const void*, "pointerValue">(Id()); }

}  // namespace Cocoa
