// A native immutable string.
#pragma once

#include "native/core/NSObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Cocoa {

class NSString : public NSObject {
 public:
  // The platform's string encoding numbers.
  enum NSStringEncoding : std::uint64_t {
    NSASCIIStringEncoding = 1,
    NSNEXTSTEPStringEncoding = 2,
    NSJapaneseEUCStringEncoding = 3,
    NSUTF8StringEncoding = 4,
    NSISOLatin1StringEncoding = 5,
    NSSymbolStringEncoding = 6,
    NSNonLossyASCIIStringEncoding = 7,
    NSShiftJISStringEncoding = 8,
    NSISOLatin2StringEncoding = 9,
    NSUnicodeStringEncoding = 10,
    NSWindowsCP1251StringEncoding = 11,
    NSWindowsCP1252StringEncoding = 12,
    NSWindowsCP1253StringEncoding = 13,
    NSWindowsCP1254StringEncoding = 14,
    NSWindowsCP1250StringEncoding = 15,
    NSISO2022JPStringEncoding = 21,
    NSMacOSRomanStringEncoding = 30,
    NSUTF16StringEncoding = NSUnicodeStringEncoding,
    NSUTF16BigEndianStringEncoding = 0x90000100,
    NSUTF16LittleEndianStringEncoding = 0x94000100,
    NSUTF32StringEncoding = 0x8c000100,
    NSUTF32BigEndianStringEncoding = 0x98000100,
    NSUTF32LittleEndianStringEncoding = 0x9c000100,
  };

  using NSObject::NSObject;
  // An empty string ("init").
  NSString();
  // "initWithString:"; an absent argument is sent as nil.
  explicit NSString(const std::shared_ptr<NSString>& other);
  // "stringWithString:". Text that is not UTF-8 has no encoding: UnsupportedFormatException.
  explicit NSString(const std::string& text);
  // The text's bytes as they are, read by the platform in `encoding`; nil when they do not read.
  NSString(const std::string& bytes, NSStringEncoding encoding);

  static std::shared_ptr<NSString> Create();
  static std::shared_ptr<NSString> CreateWithString(const std::shared_ptr<NSString>& other);
  // No encoding test: text that is not UTF-8 gives an empty string.
  static std::shared_ptr<NSString> CreateWithString(const std::string& text);
  static std::vector<NSStringEncoding> AvailableStringEncodings();
  static std::string LocalizedNameOfStringEncoding(NSStringEncoding encoding);

  // "" for a wrapper of nil; the native retain count is unchanged.
  std::string StringValue() const;
  Variant VariantValue() const override;

  bool CanBeConverted(NSStringEncoding encoding) const;
  NSStringEncoding FastestEncoding() const;
  NSStringEncoding SmallestEncoding() const;
  // Byte counts, the low 32 bits of the native ones.
  std::uint32_t LenB(NSStringEncoding encoding) const;
  std::uint32_t MaxLenB(NSStringEncoding encoding) const;

  bool BooleanValue() const;
  double DoubleValue() const;
  // The single-precision reading, widened exactly.
  double SingleValue() const;
  std::int64_t IntegerValue() const;
  std::int64_t Int64Value() const;
  // The native property list the text reads as, not owned by the caller.
  ::id PropertyList() const;
};

}  // namespace Cocoa
