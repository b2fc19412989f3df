/*
 * Boxes C++ numbers as native ones and reads them back in a requested width. Constructors and
 * Create functions for plain values send the same class messages; the constructors mark the answer
 * as not owned, since they did not allocate it. Numbers read from a memory block take another
 * path: the block and its type are checked first, then an allocated object is initialised and
 * owned. VariantValue ties the readers together by asking the native object for its type and
 * choosing the matching one.
 */
#include "native/foundation/NSNumber.h"

#include "native/core/Wrapping.h"
#include "platform/objc/Strings.h"

#include <limits>
#include <map>

namespace Cocoa {

namespace {

// The block's address once it is known to hold a number of that type.
const void* checkedBytes(const MemoryBlock& block, const std::string& type) {
  // Sizes are those of a platform with 64-bit long, hence 8 for "l" and "L". Keys are compared
  // whole, so an empty or longer encoding such as "ii" is unknown.
  static const std::map<std::string, std::size_t> sizes = {
      {"c", 1}, {"C", 1}, {"B", 1}, {"s", 2}, {"S", 2}, {"i", 4}, {"I", 4}, {"f", 4},
      {"l", 8}, {"L", 8}, {"q", 8}, {"Q", 8}, {"d", 8}};
  const auto size = sizes.find(type);
  if (size == sizes.end()) throw InvalidArgumentException("No number has the type \"" + type + "\"");
  // A larger block passes and only its first bytes are read: type "i" with 16 bytes uses 4. A
  // smaller one must stop here, because the native initialiser gets no length and would read past
  // the end.
  if (block.Size() < size->second)
    throw InvalidArgumentException("A number of type \"" + type + "\" needs " + std::to_string(size->second) + " bytes");
  return block.Data();
}

// Runs before checkedBytes can touch the block, so nullptr ends as NilObjectException instead of a
// null dereference.
const MemoryBlock& requiredBlock(const std::shared_ptr<MemoryBlock>& block) {
  if (!block) throw NilObjectException();
  return *block;
}

}  // namespace

Class NSNumber::ClassRef() { return objc::cls<"NSNumber">(); }

NSNumber::NSNumber(bool value) : NSValue(objc::send<::id, "numberWithBool:">(ClassRef(), static_cast<BOOL>(value)), false) {}
NSNumber::NSNumber(double value) : NSValue(objc::send<::id, "numberWithDouble:">(ClassRef(), value), false) {}
// std::int8_t and char are distinct types; the cast keeps the bits, and Int8Value casts back, so
// -1 survives even where char is unsigned.
NSNumber::NSNumber(std::int8_t value) : NSValue(objc::send<::id, "numberWithChar:">(ClassRef(), static_cast<char>(value)), false) {}
NSNumber::NSNumber(std::uint8_t value)
    : NSValue(objc::send<::id, "numberWithUnsignedChar:">(ClassRef(), static_cast<unsigned char>(value)), false) {}
NSNumber::NSNumber(std::int16_t value) : NSValue(objc::send<::id, "numberWithShort:">(ClassRef(), static_cast<short>(value)), false) {}
NSNumber::NSNumber(std::uint16_t value)
    : NSValue(objc::send<::id, "numberWithUnsignedShort:">(ClassRef(), static_cast<unsigned short>(value)), false) {}
NSNumber::NSNumber(std::int32_t value) : NSValue(objc::send<::id, "numberWithLong:">(ClassRef(), static_cast<long>(value)), false) {}
// Sent as a 64-bit unsigned long, so 4294967295 stays positive.
NSNumber::NSNumber(std::uint32_t value)
    : NSValue(objc::send<::id, "numberWithUnsignedLong:">(ClassRef(), static_cast<unsigned long>(value)), false) {}
NSNumber::NSNumber(std::int64_t value)
    : NSValue(objc::send<::id, "numberWithLongLong:">(ClassRef(), static_cast<long long>(value)), false) {}
NSNumber::NSNumber(std::uint64_t value)
    : NSValue(objc::send<::id, "numberWithUnsignedLongLong:">(ClassRef(), static_cast<unsigned long long>(value)), false) {}

// The only constructor that allocates, so it alone passes true for ownership. The checks run while
// the arguments are built, before the initialiser reads the bytes.
NSNumber::NSNumber(const std::shared_ptr<MemoryBlock>& block, const std::string& type)
    : NSValue(objc::send<::id, "initWithBytes:objCType:">(
                   Allocate("NSNumber"), checkedBytes(requiredBlock(block), type), type.c_str()),
               true) {}

std::shared_ptr<NSNumber> NSNumber::CreateWithBoolean(bool value) {
  return wrapOrNil<NSNumber>(objc::send<::id, "numberWithBool:">(ClassRef(), static_cast<BOOL>(value)));
}
std::shared_ptr<NSNumber> NSNumber::CreateWithDouble(double value) {
  return wrapOrNil<NSNumber>(objc::send<::id, "numberWithDouble:">(ClassRef(), value));
}
std::shared_ptr<NSNumber> NSNumber::CreateWithInt8(std::int8_t value) {
  return wrapOrNil<NSNumber>(objc::send<::id, "numberWithChar:">(ClassRef(), static_cast<char>(value)));
}
std::shared_ptr<NSNumber> NSNumber::CreateWithUInt8(std::uint8_t value) {
  return wrapOrNil<NSNumber>(objc::send<::id, "numberWithUnsignedChar:">(ClassRef(), static_cast<unsigned char>(value)));
}
std::shared_ptr<NSNumber> NSNumber::CreateWithInt16(std::int16_t value) {
  return wrapOrNil<NSNumber>(objc::send<::id, "numberWithShort:">(ClassRef(), static_cast<short>(value)));
}
std::shared_ptr<NSNumber> NSNumber::CreateWithUInt16(std::uint16_t value) {
  return wrapOrNil<NSNumber>(objc::send<::id, "numberWithUnsignedShort:">(ClassRef(), static_cast<unsigned short>(value)));
}
std::shared_ptr<NSNumber> NSNumber::CreateWithInt32(std::int32_t value) {
  return wrapOrNil<NSNumber>(objc::send<::id, "numberWithLong:">(ClassRef(), static_cast<long>(value)));
}
std::shared_ptr<NSNumber> NSNumber::CreateWithUInt32(std::uint32_t value) {
  return wrapOrNil<NSNumber>(objc::send<::id, "numberWithUnsignedLong:">(ClassRef(), static_cast<unsigned long>(value)));
}
std::shared_ptr<NSNumber> NSNumber::CreateWithInt64(std::int64_t value) {
  return wrapOrNil<NSNumber>(objc::send<::id, "numberWithLongLong:">(ClassRef(), static_cast<long long>(value)));
}
std::shared_ptr<NSNumber> NSNumber::CreateWithUInt64(std::uint64_t value) {
  return wrapOrNil<NSNumber>(
      objc::send<::id, "numberWithUnsignedLongLong:">(ClassRef(), static_cast<unsigned long long>(value)));
}
std::shared_ptr<NSNumber> NSNumber::CreateWithInteger(std::int64_t value) { return CreateWithInt64(value); }

// Only a nullptr block is answered with nullptr; an unknown type or a short block still throws
// from the constructor.
std::shared_ptr<NSNumber> NSNumber::CreateWithBytes(const std::shared_ptr<MemoryBlock>& block, const std::string& type) {
  if (!block) return nullptr;
  return std::make_shared<NSNumber>(block, type);
}

bool NSNumber::BooleanValue() const { return objc::send<BOOL, "boolValue">(Id()) != 0; }
double NSNumber::DoubleValue() const { return objc::send<double, "doubleValue">(Id()); }
// The value is rounded to float and then widened, so a stored 0.1 reads as about 0.100000001.
double NSNumber::SingleValue() const { return objc::send<float, "floatValue">(Id()); }
std::int8_t NSNumber::Int8Value() const { return static_cast<std::int8_t>(objc::send<char, "charValue">(Id())); }
std::uint8_t NSNumber::UInt8Value() const { return objc::send<unsigned char, "unsignedCharValue">(Id()); }
std::int16_t NSNumber::Int16Value() const { return objc::send<short, "shortValue">(Id()); }
std::uint16_t NSNumber::UInt16Value() const { return objc::send<unsigned short, "unsignedShortValue">(Id()); }
// Reads a 64-bit long and keeps the low 32 bits: 4294967297 gives 1, with no error.
std::int32_t NSNumber::Int32Value() const { return static_cast<std::int32_t>(objc::send<long, "longValue">(Id())); }
// The low 32 bits are kept here too, so a stored -1 reads as 4294967295.
std::uint32_t NSNumber::UInt32Value() const {
  return static_cast<std::uint32_t>(objc::send<unsigned long, "unsignedLongValue">(Id()));
}
std::int64_t NSNumber::Int64Value() const { return objc::send<long long, "longLongValue">(Id()); }
std::uint64_t NSNumber::UInt64Value() const { return objc::send<unsigned long long, "unsignedLongLongValue">(Id()); }
std::int64_t NSNumber::IntegerValue() const { return objc::send<long, "integerValue">(Id()); }
std::string NSNumber::StringValue() const { return objc::text(objc::send<::id, "stringValue">(Id())); }

// The answer is -1, 0 or 1: 2 compared with 3 gives -1.
std::int64_t NSNumber::Compare(const std::shared_ptr<NSNumber>& other) const {
  return objc::send<long, "compare:">(Id(), idOf(other));
}

std::int64_t NSNumber::Operator_Compare(const std::shared_ptr<NSNumber>& other) const {
  // Nil is handled before Compare, which would send it on to "compare:".
  if (idOf(other) == nullptr) return NSObject::Operator_Compare(nullptr);
  return Compare(other);
}

std::string NSNumber::Description1(const std::shared_ptr<NSObject>& locale) const {
  return objc::text(objc::send<::id, "descriptionWithLocale:">(Id(), idOf(locale)));
}

std::string NSNumber::GetObjcType() const {
  const char* type = objc::send<const char*, "objCType">(Id());
  // A std::string must not be built from a null pointer, which is what a message to nil answers.
  return type ? type : "";
}

// The choice follows the type the native object reports, which need not be the one it was created
// with. No branch gives a Boolean: a number made from true comes back as the Int32 1.
Variant NSNumber::VariantValue() const {
  const std::string type = GetObjcType();
  if (type == "f") return SingleValue();
  if (type == "d") return DoubleValue();
  if (type == "c") return static_cast<std::int32_t>(Int8Value());
  if (type == "C" || type == "B") return static_cast<std::int32_t>(UInt8Value());
  if (type == "s") return static_cast<std::int32_t>(Int16Value());
  if (type == "S") return static_cast<std::int32_t>(UInt16Value());
  if (type == "i") return Int32Value();
  // Int64 is needed because values above 2147483647 do not fit Int32.
  if (type == "I") return static_cast<std::int64_t>(UInt32Value());
  if (type == "q" || type == "l") return Int64Value();
  if (type == "Q" || type == "L") {
    const std::uint64_t value = UInt64Value();
    // 9223372036854775807 still returns as Int64; 9223372036854775808 becomes a Double, which
    // keeps the sign and size but may round the last digits.
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return static_cast<double>(value);
    return static_cast<std::int64_t>(value);
  }
  // The empty type of a wrapper of nil ends here as well.
  return std::int64_t{0};
}

}  // namespace Cocoa
