/*
 * Converts between framework values and platform numbers, choosing the platform type from the
 * value's kind on the way in and the value's kind from the platform type on the way out. The typed
 * getters share one reading routine, and the special constants are looked up by symbol name and
 * kept.
 */
#include "native/corefoundation/CFNumber.h"

#include "native/corefoundation/CFBundle.h"
#include "platform/cf/CFNumber.h"

namespace CoreFoundation {

namespace {

// The platform reads the number through an untyped pointer, so the local variable's width must
// match the type code passed with it.
CFTypeRef created(const Variant& value) {
  const int type = value.Type();
  if (type == Variant::TypeInt32) {
    const std::int32_t number = value.IntegerValue();
    return CFNumberCreate(nullptr, kCFNumberSInt32Type, &number);
  }
  if (type == Variant::TypeInt64) {
    const std::int64_t number = value.Int64Value();
    return CFNumberCreate(nullptr, kCFNumberSInt64Type, &number);
  }
  if (type == Variant::TypeDouble) {
    const double number = value.DoubleValue();
    return CFNumberCreate(nullptr, kCFNumberFloat64Type, &number);
  }
  throw TypeMismatchException();
}

}  // namespace

CFNumber::CFNumber(CFTypeRef reference, bool hasOwnership) : CFPropertyList(reference, hasOwnership, ClassID()) {}

CFNumber::CFNumber(const Variant& value) : CFNumber(created(value), true) {}

template <class T>
T CFNumber::read(long type) const {
  // The zero start value is what an empty wrapper answers. T must be as wide as the type code
  // says, since the platform writes that many bytes into it.
  T value{};
  if (Handle() != nullptr) CFNumberGetValue(static_cast<CFNumberRef>(Handle()), type, &value);
  return value;
}

Variant CFNumber::Value() const {
  if (Handle() == nullptr) return {};
  // Floating types must be handled before the switch; otherwise 2.5 would reach the default case
  // and come back as the integer 2.
  if (IsFloat()) return DoubleValue();
  switch (Type()) {
    case kCFNumberSInt8Type:
    case kCFNumberSInt16Type:
    case kCFNumberSInt32Type:
    case kCFNumberCharType:
    case kCFNumberShortType:
    case kCFNumberIntType:
      // Narrow integers are widened: a 16-bit 300 becomes an Int32 300.
      return read<std::int32_t>(kCFNumberSInt32Type);
    default:
      return Int64Value();
  }
}

double CFNumber::DoubleValue() const { return read<double>(kCFNumberFloat64Type); }

std::int64_t CFNumber::Int64Value() const { return read<std::int64_t>(kCFNumberSInt64Type); }

// Reads 32 bits although the return type is wider; Int64Value is the one for larger numbers.
std::int64_t CFNumber::IntegerValue() const { return read<std::int32_t>(kCFNumberSInt32Type); }

bool CFNumber::IsFloat() const {
  return Handle() != nullptr && CFNumberIsFloatType(static_cast<CFNumberRef>(Handle())) != 0;
}

std::int64_t CFNumber::Type() const {
  return Handle() == nullptr ? 0 : CFNumberGetType(static_cast<CFNumberRef>(Handle()));
}

std::int64_t CFNumber::Operator_Compare(const CFNumber* other) const {
  if (other == nullptr || other->Handle() == nullptr || Handle() == nullptr) return CFType::Operator_Compare(other);
  // The result is -1, 0 or 1; 3 against 5 gives -1.
  return CFNumberCompare(static_cast<CFNumberRef>(Handle()), static_cast<CFNumberRef>(other->Handle()), nullptr);
}

std::uint64_t CFNumber::ClassID() {
  static const std::uint64_t id = CFNumberGetTypeID();
  return id;
}

std::shared_ptr<CFNumber> CFNumber::CreateFromPListFile(const std::filesystem::path& file) {
  // Mutability 0 is enough, as platform numbers are immutable.
  return checkedCast<CFNumber>(CFType::CreateFromPListFile(file, 0));
}

std::shared_ptr<CFNumber> CFNumber::CreateFromPListString(const std::string& bytes) {
  return checkedCast<CFNumber>(CFType::CreateFromPListString(bytes, 0));
}

std::shared_ptr<CFNumber> CFNumber::NaN() {
  // The lookup runs once; a missing symbol is remembered as Nil too.
  static const auto shared = SpecialValue("kCFNumberNaN");
  return shared;
}

std::shared_ptr<CFNumber> CFNumber::NegativeInfinity() {
  static const auto shared = SpecialValue("kCFNumberNegativeInfinity");
  return shared;
}

std::shared_ptr<CFNumber> CFNumber::PositiveInfinity() {
  static const auto shared = SpecialValue("kCFNumberPositiveInfinity");
  return shared;
}

std::shared_ptr<CFNumber> CFNumber::SpecialValue(const std::string& name) {
  auto address = static_cast<const CFNumberRef*>(SystemSymbol("com.apple.Carbon", name));
  // The constant was not created here, so the wrapper is told that it does not own it.
  return address == nullptr ? nullptr : std::make_shared<CFNumber>(*address, false);
}

}  // namespace CoreFoundation
