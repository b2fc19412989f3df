// A native number of any width.
#pragma once

#include "native/foundation/NSValue.h"
#include "platform/framework/runtime/MemoryBlock.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Cocoa {

class NSNumber : public NSValue {
 public:
  // Only the root's adoption is inherited: the parent's other constructors make plain boxes.
  NSNumber(::id reference, bool hasOwnership) : NSValue(reference, hasOwnership) {}
  explicit NSNumber(bool value);
  explicit NSNumber(double value);
  explicit NSNumber(std::int8_t value);
  explicit NSNumber(std::uint8_t value);
  explicit NSNumber(std::int16_t value);
  explicit NSNumber(std::uint16_t value);
  explicit NSNumber(std::int32_t value);
  explicit NSNumber(std::uint32_t value);
  explicit NSNumber(std::int64_t value);
  explicit NSNumber(std::uint64_t value);
  // "initWithBytes:objCType:". The block must hold at least the size of the type: a smaller
  // block or an unknown type raises InvalidArgumentException; a nullptr block NilObjectException.
  NSNumber(const std::shared_ptr<MemoryBlock>& block, const std::string& type);

  static std::shared_ptr<NSNumber> CreateWithBoolean(bool value);
  static std::shared_ptr<NSNumber> CreateWithDouble(double value);
  static std::shared_ptr<NSNumber> CreateWithInt8(std::int8_t value);
  static std::shared_ptr<NSNumber> CreateWithUInt8(std::uint8_t value);
  static std::shared_ptr<NSNumber> CreateWithInt16(std::int16_t value);
  static std::shared_ptr<NSNumber> CreateWithUInt16(std::uint16_t value);
  static std::shared_ptr<NSNumber> CreateWithInt32(std::int32_t value);
  static std::shared_ptr<NSNumber> CreateWithUInt32(std::uint32_t value);
  static std::shared_ptr<NSNumber> CreateWithInt64(std::int64_t value);
  static std::shared_ptr<NSNumber> CreateWithUInt64(std::uint64_t value);
  static std::shared_ptr<NSNumber> CreateWithInteger(std::int64_t value);
  // As the constructor (GNUstep's "valueWithBytes:objCType:" answers a plain value, not a
  // number); nullptr for a nullptr block.
  static std::shared_ptr<NSNumber> CreateWithBytes(const std::shared_ptr<MemoryBlock>& block, const std::string& type);

  bool BooleanValue() const;
  double DoubleValue() const;
  double SingleValue() const;
  std::int8_t Int8Value() const;
  std::uint8_t UInt8Value() const;
  std::int16_t Int16Value() const;
  std::uint16_t UInt16Value() const;
  std::int32_t Int32Value() const;
  std::uint32_t UInt32Value() const;
  std::int64_t Int64Value() const;
  std::uint64_t UInt64Value() const;
  std::int64_t IntegerValue() const;
  std::string StringValue() const;

  // The native "compare:" answer; an absent argument is sent as nil.
  std::int64_t Compare(const std::shared_ptr<NSNumber>& other) const;
  // Numeric order against a number, the root's order against an absent one.
  std::int64_t Operator_Compare(const std::shared_ptr<NSNumber>& other) const;
  // "descriptionWithLocale:"; an absent locale is sent as nil.
  std::string Description1(const std::shared_ptr<NSObject>& locale) const;
  // The type encoding; "" for a wrapper of nil.
  std::string GetObjcType() const;
  // Double for floating types, Int32 for signed and unsigned widths up to 16 bits and signed
  // 32 bits, Int64 for wider ones (an unsigned 64-bit value above the Int64 range as a Double),
  // the Int64 0 for any other type.
  Variant VariantValue() const override;

 private:
  static Class ClassRef();
};

}  // namespace Cocoa
