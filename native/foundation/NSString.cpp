#include "native/foundation/NSString.h"

#include "native/foundation/Arguments.h"
#include "platform/framework/Exceptions.h"
#include "platform/framework/Utf8.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

::id checkedString(const std::string& text) {
  std::u32string codePoints;
  if (!utf8::Decode(text, codePoints, false)) throw UnsupportedFormatException("Unable to convert string with nil encoding.");
  return objc::send<::id, "stringWithString:">(objc::cls<"NSString">(), objc::string(text));
}

std::uint32_t low32(unsigned long value) { return static_cast<std::uint32_t>(value); }

}  // namespace

NSString::NSString() : NSObject(Initialize(Allocate("NSString")), true) {}

NSString::NSString(const std::shared_ptr<NSString>& other)
    : NSObject(objc::send<::id, "initWithString:">(Allocate("NSString"), optionalId(other)), true) {}

NSString::NSString(const std::string& text) : NSObject(checkedString(text), false) {}

NSString::NSString(const std::string& bytes, NSStringEncoding encoding)
    : NSObject(objc::send<::id, "initWithBytes:length:encoding:">(Allocate("NSString"), static_cast<const void*>(bytes.data()),
                                                                  static_cast<unsigned long>(low32(bytes.size())),
                                                                  static_cast<unsigned long>(encoding)),
               true) {}

std::shared_ptr<NSString> NSString::Create() {
  return retainedOrNil<NSString>(objc::send<::id, "string">(objc::cls<"NSString">()));
}

std::shared_ptr<NSString> NSString::CreateWithString(const std::shared_ptr<NSString>& other) {
  return retainedOrNil<NSString>(objc::send<::id, "stringWithString:">(objc::cls<"NSString">(), optionalId(other)));
}

std::shared_ptr<NSString> NSString::CreateWithString(const std::string& text) {
  return retainedOrNil<NSString>(objc::send<::id, "stringWithString:">(objc::cls<"NSString">(), objc::string(text)));
}

std::vector<NSString::NSStringEncoding> NSString::AvailableStringEncodings() {
  std::vector<NSStringEncoding> encodings;
  // GNUstep's list holds 4-byte encoding numbers and ends with a 0.
  const auto* list = objc::send<const std::uint32_t*, "availableStringEncodings">(objc::cls<"NSString">());
  for (; list != nullptr && *list != 0; ++list) encodings.push_back(static_cast<NSStringEncoding>(*list));
  return encodings;
}

std::string NSString::LocalizedNameOfStringEncoding(NSStringEncoding encoding) {
  return objc::text(objc::send<::id, "localizedNameOfStringEncoding:">(objc::cls<"NSString">(), static_cast<unsigned long>(encoding)));
}

std::string NSString::StringValue() const { return objc::text(Id()); }

Variant NSString::VariantValue() const { return StringValue(); }

bool NSString::CanBeConverted(NSStringEncoding encoding) const {
  return objc::send<BOOL, "canBeConvertedToEncoding:">(Id(), static_cast<unsigned long>(encoding)) != 0;
}

NSString::NSStringEncoding NSString::FastestEncoding() const {
  return static_cast<NSStringEncoding>(objc::send<unsigned long, "fastestEncoding">(Id()));
}

NSString::NSStringEncoding NSString::SmallestEncoding() const {
  return static_cast<NSStringEncoding>(objc::send<unsigned long, "smallestEncoding">(Id()));
}

std::uint32_t NSString::LenB(NSStringEncoding encoding) const {
  return low32(objc::send<unsigned long, "lengthOfBytesUsingEncoding:">(Id(), static_cast<unsigned long>(encoding)));
}

std::uint32_t NSString::MaxLenB(NSStringEncoding encoding) const {
  return low32(objc::send<unsigned long, "maximumLengthOfBytesUsingEncoding:">(Id(), static_cast<unsigned long>(encoding)));
}

bool NSString::BooleanValue() const { return objc::send<BOOL, "boolValue">(Id()) != 0; }

double NSString::DoubleValue() const { return objc::send<double, "doubleValue">(Id()); }

double NSString::SingleValue() const { return objc::send<float, "floatValue">(Id()); }

std::int64_t NSString::IntegerValue() const { return objc::send<long, "integerValue">(Id()); }

std::int64_t NSString::Int64Value() const { return objc::send<long long, "longLongValue">(Id()); }

::id NSString::PropertyList() const { return objc::send<::id, "propertyList">(Id()); }

}  // namespace Cocoa
