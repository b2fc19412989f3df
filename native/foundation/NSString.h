// A native immutable string.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSRange.h"
#include "native/core/NSRect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Cocoa {

class NSCharacterSet;
class NSDictionary;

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

  // Comparisons answer -1, 0 or 1; an absent argument is sent as nil. The locale is an NSLocale.
  std::int64_t Compare(const std::shared_ptr<NSString>& other) const;
  std::int64_t Compare(const std::shared_ptr<NSString>& other, std::uint32_t options) const;
  std::int64_t Compare(const std::shared_ptr<NSString>& other, std::uint32_t options, NSRange range,
                       const std::shared_ptr<NSObject>& locale) const;
  std::int64_t CompareCaseInsensitive(const std::shared_ptr<NSString>& other) const;
  std::int64_t CompareLocalized(const std::shared_ptr<NSString>& other) const;
  std::int64_t CompareLocalizedCaseInsensitive(const std::shared_ptr<NSString>& other) const;
  std::int64_t CompareLocalizedStandard(const std::shared_ptr<NSString>& other) const;
  // "compare:" against a string; against an absent one, the root's order (0 only for a wrapper of nil).
  std::int64_t Operator_Compare(const std::shared_ptr<NSString>& other) const;
  bool IsEqual(const std::shared_ptr<NSString>& other) const;
  bool HasPrefix(const std::shared_ptr<NSString>& other) const;
  bool HasSuffix(const std::shared_ptr<NSString>& other) const;

  // Counts and indexes are in UTF-16 units; the 32-bit ones keep the low 32 bits.
  std::uint32_t Hash() const;
  std::uint32_t Len() const;
  std::int64_t Length() const;
  // The character of one UTF-16 unit; "" for half of a surrogate pair.
  std::string Char(std::uint32_t index) const;
  // The units of the range as text; a lone surrogate becomes U+FFFD.
  std::string Chars(NSRange range) const;
  std::shared_ptr<NSString> Left(std::uint32_t index) const;
  std::shared_ptr<NSString> Mid(NSRange range) const;
  std::shared_ptr<NSString> Mid(std::uint32_t index) const;

  // The native range of the first character of the set; an absent set is sent as nil.
  NSRange Instr(const std::shared_ptr<NSCharacterSet>& set) const;
  NSRange Instr(const std::shared_ptr<NSCharacterSet>& set, std::uint32_t options) const;
  // The position of the text; 4294967295 when it does not occur.
  std::uint32_t Instr(const std::string& text) const;
  std::uint32_t Instr(const std::string& text, std::uint32_t options) const;
  // Every part the platform answers, in order; an absent set gives no parts and sends nothing.
  std::vector<std::string> Split(const std::shared_ptr<NSCharacterSet>& separators) const;
  std::vector<std::string> Split(const std::string& separator) const;
  // nullptr, nothing sent, for an absent set.
  std::shared_ptr<NSString> Trim(const std::shared_ptr<NSCharacterSet>& set) const;
  std::string ReplaceAll(const std::string& target, const std::string& replacement) const;
  std::string ReplaceAll(const std::string& target, const std::string& replacement, std::uint32_t options, NSRange range) const;
  // A new string; this very wrapper when the right operand is absent.
  std::shared_ptr<NSString> Operator_Add(const std::shared_ptr<NSString>& right);

  // Never nullptr: a null answer leaves a wrapper of nil.
  std::shared_ptr<NSString> decomposedStringWithCanonicalMapping() const;
  std::shared_ptr<NSString> decomposedStringWithCompatibilityMapping() const;
  std::shared_ptr<NSString> precomposedStringWithCanonicalMapping() const;
  std::shared_ptr<NSString> precomposedStringWithCompatibilityMapping() const;

  // The string as a path; results are texts.
  std::string AbbreviatedPath() const;
  std::string AppendPathComponent(const std::string& component) const;
  std::string AppendPathExtension(const std::string& extension) const;
  std::string ExpandedPath() const;
  std::string LastPathComponent() const;
  // Never nullptr: a null answer leaves a wrapper of nil.
  std::shared_ptr<NSString> pathExtension() const;
  std::vector<std::string> PathComponents() const;
  std::string RemoveExtension() const;
  std::string ResolvePath() const;
  std::string StandardizePath() const;
  bool AbsolutePath() const;
  // The platform's C string up to its terminating zero.
  std::string FileSystemRepresentation() const;
  // Percent escapes added or replaced in the given encoding.
  std::string EscapedURL(NSStringEncoding encoding) const;
  std::string UnescapedURL(NSStringEncoding encoding) const;

  // Drawing and measuring in the current drawing context; absent attributes are sent as nil. Before
  // the application object exists the measurements are zero and nothing is sent.
  void Draw(NSPoint point, const std::shared_ptr<NSDictionary>& attributes) const;
  void Draw(NSRect rect, std::int64_t options, const std::shared_ptr<NSDictionary>& attributes) const;
  void Draw(NSRect rect, const std::shared_ptr<NSDictionary>& attributes) const;
  NSRect BoundingRect(NSSize size, std::int64_t options, const std::shared_ptr<NSDictionary>& attributes) const;
  NSSize BoundingSize(const std::shared_ptr<NSDictionary>& attributes) const;

 private:
  static Class ClassRef();
};

}  // namespace Cocoa
