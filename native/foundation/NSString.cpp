/*
 * Wraps a native string and translates between it and std::string texts. Arguments become native
 * strings or plain numbers, a message goes to the object, and the answer comes back as a text, a
 * number, a range or a wrapper. A nil answer takes one of three forms: objc::text gives an empty
 * text, wrapOrNil gives nullptr and adopted gives a wrapper of nil. Positions count UTF-16 units
 * while the texts hold UTF-8 bytes, so an index into one does not fit the other. Drawing depends
 * on a graphics context and measuring on the application object, and both are tested first.
 */
#include "native/foundation/NSString.h"

#include "native/core/ApplicationObject.h"
#include "native/core/Wrapping.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSCharacterSet.h"
#include "native/foundation/NSDictionary.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/TextEncoding.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/framework/runtime/Utf8.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

// GNUstep's text drawing reads the current graphics context without a test: with none (no view
// focused, no image locked) there is nothing to draw into, and nothing is sent.
bool canDraw() { return objc::send<::id, "currentContext">(objc::cls<"NSGraphicsContext">()) != nullptr; }

::id checkedString(const std::string& text) {
  // The code points are thrown away: decoding serves only as the test for UTF-8. It comes first,
  // so bad text raises before any native string or wrapper exists.
  std::u32string codePoints;
  if (!utf8::Decode(text, codePoints, false)) throw UnsupportedFormatException("Unable to convert string with nil encoding.");
  return objc::send<::id, "stringWithString:">(objc::cls<"NSString">(), objc::string(text));
}

// Keeps the low half of a 64-bit native value. NSNotFound, 0x7FFFFFFFFFFFFFFF, becomes 0xFFFFFFFF
// or 4294967295, which is how the text searches report a miss; a count of 4294967301 would become
// 5.
std::uint32_t low32(unsigned long value) { return static_cast<std::uint32_t>(value); }

// The texts of a native array; none for nil.
std::vector<std::string> textsOf(::id array) {
  if (array == nullptr) return {};
  // The temporary wrapper lives until the texts have been read. They are copies, so the native
  // array may go afterwards.
  return NSArray(array, false).StringValues();
}

// A wrapper of the answer, also of nil.
std::shared_ptr<NSString> adopted(::id answer) { return std::make_shared<NSString>(answer, false); }

}  // namespace

Class NSString::ClassRef() { return objc::cls<"NSString">(); }

// The flag follows the reference: allocation gives an owned one, so true takes it over, while the
// text constructor below passes false because "stringWithString:" answers one the caller does not
// own. Swapping the flags would leak the first and release the second too often.
NSString::NSString() : NSObject(Initialize(Allocate("NSString")), true) {}

NSString::NSString(const std::shared_ptr<NSString>& other)
    : NSObject(objc::send<::id, "initWithString:">(Allocate("NSString"), idOf(other)), true) {}

NSString::NSString(const std::string& text) : NSObject(checkedString(text), false) {}

// The length is passed along, so zero bytes are data and do not end the text: the bytes 41 00
// (hex) read as "A" in NSUTF16LittleEndianStringEncoding. The platform copies them, so `bytes`
// need not outlive the call.
NSString::NSString(const std::string& bytes, NSStringEncoding encoding)
    : NSObject(objc::send<::id, "initWithBytes:length:encoding:">(Allocate("NSString"), static_cast<const void*>(bytes.data()),
                                                                  static_cast<unsigned long>(low32(bytes.size())),
                                                                  static_cast<objc::NativeEnum>(encoding)),
               true) {}

std::shared_ptr<NSString> NSString::Create() {
  return wrapOrNil<NSString>(objc::send<::id, "string">(ClassRef()));
}

std::shared_ptr<NSString> NSString::CreateWithString(const std::shared_ptr<NSString>& other) {
  return wrapOrNil<NSString>(objc::send<::id, "stringWithString:">(ClassRef(), idOf(other)));
}

std::shared_ptr<NSString> NSString::CreateWithString(const std::string& text) {
  return wrapOrNil<NSString>(objc::send<::id, "stringWithString:">(ClassRef(), objc::string(text)));
}

std::vector<NSString::NSStringEncoding> NSString::AvailableStringEncodings() {
  std::vector<NSStringEncoding> encodings;
  // GNUstep's list holds 4-byte encoding numbers and ends with a 0.
  const auto* list = objc::send<const std::uint32_t*, "availableStringEncodings">(ClassRef());
  // A list of 4, 10, 0 gives two encodings, and a null list gives none. The numbers are unsigned,
  // so one such as 0x90000100 keeps its value when widened to the 64-bit enum.
  for (; list != nullptr && *list != 0; ++list) encodings.push_back(static_cast<NSStringEncoding>(*list));
  return encodings;
}

std::string NSString::LocalizedNameOfStringEncoding(NSStringEncoding encoding) {
  return objc::text(objc::send<::id, "localizedNameOfStringEncoding:">(ClassRef(), static_cast<objc::NativeEnum>(encoding)));
}

std::string NSString::StringValue() const { return objc::text(Id()); }

// The variant carries a text copy, not the native object.
Variant NSString::VariantValue() const { return StringValue(); }

// True only when nothing would be lost: "é" fits NSISOLatin1StringEncoding but not
// NSASCIIStringEncoding.
bool NSString::CanBeConverted(NSStringEncoding encoding) const {
  return objc::send<BOOL, "canBeConvertedToEncoding:">(Id(), static_cast<objc::NativeEnum>(encoding)) != 0;
}

NSString::NSStringEncoding NSString::FastestEncoding() const {
  return static_cast<NSStringEncoding>(objc::send<objc::NativeEnum, "fastestEncoding">(Id()));
}

NSString::NSStringEncoding NSString::SmallestEncoding() const {
  return static_cast<NSStringEncoding>(objc::send<objc::NativeEnum, "smallestEncoding">(Id()));
}

// The exact size, without a terminating zero: "é" takes 2 bytes in NSUTF8StringEncoding. MaxLenB
// answers an upper bound instead, which may be larger and suits sizing a buffer.
std::uint32_t NSString::LenB(NSStringEncoding encoding) const {
  return low32(objc::send<unsigned long, "lengthOfBytesUsingEncoding:">(Id(), static_cast<objc::NativeEnum>(encoding)));
}

std::uint32_t NSString::MaxLenB(NSStringEncoding encoding) const {
  return low32(objc::send<unsigned long, "maximumLengthOfBytesUsingEncoding:">(Id(), static_cast<objc::NativeEnum>(encoding)));
}

bool NSString::BooleanValue() const { return objc::send<BOOL, "boolValue">(Id()) != 0; }

// The numeric readings take the number at the start of the text and report no failure: "12abc"
// reads as 12 and "abc" as 0, so a 0 does not prove that the text held a number.
double NSString::DoubleValue() const { return objc::send<double, "doubleValue">(Id()); }

// The send must name float, the type the native method returns; only then is the value widened.
// "0.1" therefore answers about 0.100000001490116, not the nearest double to 0.1.
double NSString::SingleValue() const { return objc::send<float, "floatValue">(Id()); }

std::int64_t NSString::IntegerValue() const { return objc::send<long, "integerValue">(Id()); }

std::int64_t NSString::Int64Value() const { return objc::send<long long, "longLongValue">(Id()); }

::id NSString::PropertyList() const { return objc::send<::id, "propertyList">(Id()); }

std::int64_t NSString::Compare(const std::shared_ptr<NSString>& other) const {
  return objc::send<long, "compare:">(Id(), idOf(other));
}

std::int64_t NSString::Compare(const std::shared_ptr<NSString>& other, std::uint32_t options) const {
  return objc::send<long, "compare:options:">(Id(), idOf(other), static_cast<unsigned long>(options));
}

// The range selects part of the receiver, while `other` is compared whole: for "abcdef" and the
// range at 2 of length 3, "cde" is compared.
std::int64_t NSString::Compare(const std::shared_ptr<NSString>& other, std::uint32_t options, NSRange range,
                               const std::shared_ptr<NSObject>& locale) const {
  return objc::send<long, "compare:options:range:locale:">(Id(), idOf(other), static_cast<unsigned long>(options), range,
                                                           idOf(locale));
}

std::int64_t NSString::CompareCaseInsensitive(const std::shared_ptr<NSString>& other) const {
  return objc::send<long, "caseInsensitiveCompare:">(Id(), idOf(other));
}

// The localized comparisons follow the user's locale, unlike "compare:" and
// "caseInsensitiveCompare:", so their order can differ between machines and should not be stored.
std::int64_t NSString::CompareLocalized(const std::shared_ptr<NSString>& other) const {
  return objc::send<long, "localizedCompare:">(Id(), idOf(other));
}

std::int64_t NSString::CompareLocalizedCaseInsensitive(const std::shared_ptr<NSString>& other) const {
  return objc::send<long, "localizedCaseInsensitiveCompare:">(Id(), idOf(other));
}

// Orders as a file list would, with digits read as numbers: "file2" comes before "file10".
std::int64_t NSString::CompareLocalizedStandard(const std::shared_ptr<NSString>& other) const {
  return objc::send<long, "localizedStandardCompare:">(Id(), idOf(other));
}

std::int64_t NSString::Operator_Compare(const std::shared_ptr<NSString>& other) const {
  // An absent operand goes to the root's comparison, so "compare:" is not sent with nil here;
  // Compare itself passes nil on.
  if (idOf(other) == nullptr) return NSObject::Operator_Compare(nullptr);
  return Compare(other);
}

bool NSString::IsEqual(const std::shared_ptr<NSString>& other) const {
  return objc::send<BOOL, "isEqualToString:">(Id(), idOf(other)) != 0;
}

bool NSString::HasPrefix(const std::shared_ptr<NSString>& other) const {
  return objc::send<BOOL, "hasPrefix:">(Id(), idOf(other)) != 0;
}

bool NSString::HasSuffix(const std::shared_ptr<NSString>& other) const {
  return objc::send<BOOL, "hasSuffix:">(Id(), idOf(other)) != 0;
}

// Equal strings still have equal hashes after the cut, but equal hashes do not prove equal
// strings.
std::uint32_t NSString::Hash() const { return low32(objc::send<unsigned long, "hash">(Id())); }

std::uint32_t NSString::Len() const { return low32(objc::send<unsigned long, "length">(Id())); }

// Asks for the same native count as Len but keeps all of it. A character outside the Basic
// Multilingual Plane counts as 2 in both.
std::int64_t NSString::Length() const { return static_cast<std::int64_t>(objc::send<unsigned long, "length">(Id())); }

// The index starts at 0 and must be below the length; the platform raises a range exception
// otherwise.
std::string NSString::Char(std::uint32_t index) const {
  return ::Chr(objc::send<unsigned short, "characterAtIndex:">(Id(), static_cast<unsigned long>(index)));
}

std::string NSString::Chars(NSRange range) const {
  // Two bytes for each UTF-16 unit, so a range of length 3 gets 6. The platform writes straight
  // into this buffer without knowing its size, so the size must follow range.length.
  std::string units(2 * static_cast<std::size_t>(range.length), '\0');
  objc::send<void, "getCharacters:range:">(Id(), static_cast<void*>(units.data()), range);
  return TextEncoding::UTF16.Decode(units, true);
}

// The index is the first unit left out: Left(2) of "abcdef" is "ab", and Mid(2) is the rest,
// "cdef". An index equal to the length is allowed; a larger one raises.
std::shared_ptr<NSString> NSString::Left(std::uint32_t index) const {
  return wrapOrNil<NSString>(objc::send<::id, "substringToIndex:">(Id(), static_cast<unsigned long>(index)));
}

// Takes a start and a length, not an end: the range at 1 of length 3 gives "bcd" from "abcdef".
std::shared_ptr<NSString> NSString::Mid(NSRange range) const {
  return wrapOrNil<NSString>(objc::send<::id, "substringWithRange:">(Id(), range));
}

std::shared_ptr<NSString> NSString::Mid(std::uint32_t index) const {
  return wrapOrNil<NSString>(objc::send<::id, "substringFromIndex:">(Id(), static_cast<unsigned long>(index)));
}

// The range comes back uncut, so a miss shows as a location of NSNotFound in full width, not as
// the 4294967295 of the text overloads.
NSRange NSString::Instr(const std::shared_ptr<NSCharacterSet>& set) const {
  return objc::send<NSRange, "rangeOfCharacterFromSet:">(Id(), idOf(set));
}

NSRange NSString::Instr(const std::shared_ptr<NSCharacterSet>& set, std::uint32_t options) const {
  return objc::send<NSRange, "rangeOfCharacterFromSet:options:">(Id(), idOf(set), static_cast<unsigned long>(options));
}

// Positions start at 0: "ll" in "hello" answers 2, and 0 means a match at the very start. The
// length of the match is dropped.
std::uint32_t NSString::Instr(const std::string& text) const {
  return low32(objc::send<NSRange, "rangeOfString:">(Id(), objc::string(text)).location);
}

std::uint32_t NSString::Instr(const std::string& text, std::uint32_t options) const {
  return low32(objc::send<NSRange, "rangeOfString:options:">(Id(), objc::string(text), static_cast<unsigned long>(options)).location);
}

std::vector<std::string> NSString::Split(const std::shared_ptr<NSCharacterSet>& separators) const {
  if (idOf(separators) == nullptr) return {};
  // Each separator character splits on its own, so neighbours leave an empty text between them:
  // "a, b" split at commas and spaces gives "a", "" and "b".
  return textsOf(objc::send<::id, "componentsSeparatedByCharactersInSet:">(Id(), separators->Id()));
}

std::vector<std::string> NSString::Split(const std::string& separator) const {
  // The separator is matched as a whole text; one that does not occur leaves the complete string
  // as the only part.
  return textsOf(objc::send<::id, "componentsSeparatedByString:">(Id(), objc::string(separator)));
}

// Only the two ends are trimmed: with a set of spaces, " a b " becomes "a b".
std::shared_ptr<NSString> NSString::Trim(const std::shared_ptr<NSCharacterSet>& set) const {
  if (idOf(set) == nullptr) return nullptr;
  return wrapOrNil<NSString>(objc::send<::id, "stringByTrimmingCharactersInSet:">(Id(), set->Id()));
}

// The receiver stays as it is: "banana" with "an" replaced by "o" answers "booa".
std::string NSString::ReplaceAll(const std::string& target, const std::string& replacement) const {
  return objc::text(
      objc::send<::id, "stringByReplacingOccurrencesOfString:withString:">(Id(), objc::string(target), objc::string(replacement)));
}

std::string NSString::ReplaceAll(const std::string& target, const std::string& replacement, std::uint32_t options,
                                 NSRange range) const {
  // The range limits the search, yet the whole string is answered: "banana" with "an" replaced by
  // "o" in its first 3 units gives "boana".
  return objc::text(objc::send<::id, "stringByReplacingOccurrencesOfString:withString:options:range:">(
      Id(), objc::string(target), objc::string(replacement), static_cast<unsigned long>(options), range));
}

std::shared_ptr<NSString> NSString::Operator_Add(const std::shared_ptr<NSString>& right) {
  // lock() finds the shared_ptr that already owns this wrapper; building a new one from `this`
  // would make a second owner and delete the object twice. A wrapper that no shared_ptr owns gives
  // nullptr. The cast holds because this object is an NSString.
  if (idOf(right) == nullptr) return std::static_pointer_cast<NSString>(weak_from_this().lock());
  return adopted(objc::send<::id, "stringByAppendingString:">(Id(), right->Id()));
}

// Splits composed characters: U+00E9 becomes U+0065 U+0301, so lengths and indexes change. The
// precomposed forms go the other way, and the compatibility forms also replace variants such as
// the "fi" ligature by plain letters.
std::shared_ptr<NSString> NSString::decomposedStringWithCanonicalMapping() const {
  return adopted(objc::send<::id, "decomposedStringWithCanonicalMapping">(Id()));
}

std::shared_ptr<NSString> NSString::decomposedStringWithCompatibilityMapping() const {
  return adopted(objc::send<::id, "decomposedStringWithCompatibilityMapping">(Id()));
}

std::shared_ptr<NSString> NSString::precomposedStringWithCanonicalMapping() const {
  return adopted(objc::send<::id, "precomposedStringWithCanonicalMapping">(Id()));
}

std::shared_ptr<NSString> NSString::precomposedStringWithCompatibilityMapping() const {
  return adopted(objc::send<::id, "precomposedStringWithCompatibilityMapping">(Id()));
}

std::string NSString::AbbreviatedPath() const { return objc::text(objc::send<::id, "stringByAbbreviatingWithTildeInPath">(Id())); }

// The platform puts in the separator where needed: "/tmp" and "/tmp/" with "a" both give "/tmp/a".
std::string NSString::AppendPathComponent(const std::string& component) const {
  return objc::text(objc::send<::id, "stringByAppendingPathComponent:">(Id(), objc::string(component)));
}

std::string NSString::AppendPathExtension(const std::string& extension) const {
  return objc::text(objc::send<::id, "stringByAppendingPathExtension:">(Id(), objc::string(extension)));
}

std::string NSString::ExpandedPath() const { return objc::text(objc::send<::id, "stringByExpandingTildeInPath">(Id())); }

std::string NSString::LastPathComponent() const { return objc::text(objc::send<::id, "lastPathComponent">(Id())); }

// The extension comes without its dot: "/tmp/a.txt" gives "txt", while LastPathComponent gives
// "a.txt" and RemoveExtension "/tmp/a".
std::shared_ptr<NSString> NSString::pathExtension() const { return adopted(objc::send<::id, "pathExtension">(Id())); }

// The root counts as a part: "/tmp/a.txt" gives "/", "tmp" and "a.txt".
std::vector<std::string> NSString::PathComponents() const { return textsOf(objc::send<::id, "pathComponents">(Id())); }

std::string NSString::RemoveExtension() const { return objc::text(objc::send<::id, "stringByDeletingPathExtension">(Id())); }

// Consults the file system for symbolic links, so the answer can change between calls.
std::string NSString::ResolvePath() const { return objc::text(objc::send<::id, "stringByResolvingSymlinksInPath">(Id())); }

std::string NSString::StandardizePath() const { return objc::text(objc::send<::id, "stringByStandardizingPath">(Id())); }

bool NSString::AbsolutePath() const { return objc::send<BOOL, "isAbsolutePath">(Id()) != 0; }

std::string NSString::FileSystemRepresentation() const {
  const char* path = objc::send<const char*, "fileSystemRepresentation">(Id());
  // The C string belongs to the platform and lasts only for a while, so it is copied at once. The
  // test is needed because a std::string must not be built from a null pointer.
  return path != nullptr ? path : "";
}

std::string NSString::EscapedURL(NSStringEncoding encoding) const {
  // "a b" becomes "a%20b". Text that the encoding cannot express gives a nil answer and so an
  // empty text.
  return objc::text(objc::send<::id, "stringByAddingPercentEscapesUsingEncoding:">(Id(), static_cast<objc::NativeEnum>(encoding)));
}

std::string NSString::UnescapedURL(NSStringEncoding encoding) const {
  // The encoding decides how escaped bytes are read: "%C3%A9" is one character in UTF-8 but two in
  // Latin-1. Bytes that do not read in it give an empty text.
  return objc::text(objc::send<::id, "stringByReplacingPercentEscapesUsingEncoding:">(Id(), static_cast<objc::NativeEnum>(encoding)));
}

void NSString::Draw(NSPoint point, const std::shared_ptr<NSDictionary>& attributes) const {
  // Tested on each call, because the current context changes as views gain and lose focus.
  if (!canDraw()) return;
  objc::send<void, "drawAtPoint:withAttributes:">(Id(), point, idOf(attributes));
}

void NSString::Draw(NSRect rect, std::int64_t options, const std::shared_ptr<NSDictionary>& attributes) const {
  if (!canDraw()) return;
  objc::send<void, "drawWithRect:options:attributes:">(Id(), rect, static_cast<objc::NativeEnum>(options), idOf(attributes));
}

void NSString::Draw(NSRect rect, const std::shared_ptr<NSDictionary>& attributes) const {
  if (!canDraw()) return;
  objc::send<void, "drawInRect:withAttributes:">(Id(), rect, idOf(attributes));
}

// GNUstep measures in the fonts that come with the application object and asserts before it
// exists: then nothing is measured and the answer is zero, as drawing without a context draws nothing.
NSRect NSString::BoundingRect(NSSize size, std::int64_t options, const std::shared_ptr<NSDictionary>& attributes) const {
  // The zero rectangle is the same as a true measurement of nothing, so a size asked for this
  // early should not be kept for later.
  if (!applicationExists()) return {};
  return objc::send<NSRect, "boundingRectWithSize:options:attributes:">(Id(), size, static_cast<objc::NativeEnum>(options), idOf(attributes));
}

NSSize NSString::BoundingSize(const std::shared_ptr<NSDictionary>& attributes) const {
  if (!applicationExists()) return {};
  return objc::send<NSSize, "sizeWithAttributes:">(Id(), idOf(attributes));
}

}  // namespace Cocoa
