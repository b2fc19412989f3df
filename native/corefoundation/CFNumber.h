// Numbers. A number made from a Variant keeps the width it was made with: 32-bit and 64-bit
// integers and doubles.
#pragma once

#include "native/corefoundation/CFPropertyList.h"

namespace CoreFoundation {

class CFNumber : public CFPropertyList {
 public:
  CFNumber(CFTypeRef reference, bool hasOwnership);
  // An Int32, Int64 or Double; any other kind raises TypeMismatchException.
  explicit CFNumber(const Variant& value);

  // An Int32 for the types up to 32 bits, an Int64 for wider integers, a Double for floating
  // types; Nil for an empty wrapper.
  Variant Value() const;
  Variant Event_VariantValue() const override { return Value(); }
  double DoubleValue() const;
  std::int64_t Int64Value() const;
  std::int64_t IntegerValue() const;
  bool IsFloat() const;
  // The platform's number-type code; 0 for an empty wrapper.
  std::int64_t Type() const;
  // The platform's ordering against the other number; against Nil as the root compares.
  std::int64_t Operator_Compare(const CFNumber* other) const;

  static std::uint64_t ClassID();
  static std::shared_ptr<CFNumber> CreateFromPListFile(const std::filesystem::path& file);
  static std::shared_ptr<CFNumber> CreateFromPListString(const std::string& bytes);
  static std::shared_ptr<CFNumber> NaN();
  static std::shared_ptr<CFNumber> NegativeInfinity();
  static std::shared_ptr<CFNumber> PositiveInfinity();

 private:
  // The number constant the system exports under the name, retained; Nil when there is none.
  static std::shared_ptr<CFNumber> SpecialValue(const std::string& name);
  template <class T>
  T read(long type) const;
};

}  // namespace CoreFoundation
