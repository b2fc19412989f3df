/*
 * Makes native character sets and queries them. The factories send a message to the class and wrap
 * the answer, and the queries send one to the wrapped object. Two members do more work themselves:
 * AllowedCharacters decodes the native bitmap into text, and CharacterIsMember turns text into a
 * UTF-16 unit before asking. A range is checked before it is sent.
 */
#include "native/foundation/NSCharacterSet.h"

#include "native/core/ClassNames.h"
#include "native/core/Wrapping.h"
#include "native/foundation/NSMutableCharacterSet.h"
#include "platform/framework/runtime/TextEncoding.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/objc/Strings.h"

#include <algorithm>

namespace Cocoa {

namespace {

std::shared_ptr<NSCharacterSet> wrapped(::id set) { return wrapOrNil<NSCharacterSet>(set); }

// The message name is a template argument, so the standard sets below differ only in the name they
// pass and share the same class lookup and wrapping.
template <objc::Name S>
std::shared_ptr<NSCharacterSet> standard() {
  return classAnswer<NSCharacterSet, S>(objc::cls<"NSCharacterSet">());
}

// The plane-0 bitmap covers 65,536 code points, one bit each.
constexpr std::size_t planeBytes = 8192;

}  // namespace

Class NSCharacterSet::ClassRef() { return objc::cls<"NSCharacterSet">(); }

std::shared_ptr<NSCharacterSet> NSCharacterSet::AlphanumericCharacterSet() { return standard<"alphanumericCharacterSet">(); }
std::shared_ptr<NSCharacterSet> NSCharacterSet::CapitalizedLetterCharacterSet() { return standard<"capitalizedLetterCharacterSet">(); }
std::shared_ptr<NSCharacterSet> NSCharacterSet::ControlCharacterSet() { return standard<"controlCharacterSet">(); }
std::shared_ptr<NSCharacterSet> NSCharacterSet::DecimalDigitCharacterSet() { return standard<"decimalDigitCharacterSet">(); }
std::shared_ptr<NSCharacterSet> NSCharacterSet::DecomposableCharacterSet() { return standard<"decomposableCharacterSet">(); }
std::shared_ptr<NSCharacterSet> NSCharacterSet::IllegalCharacterSet() { return standard<"illegalCharacterSet">(); }
std::shared_ptr<NSCharacterSet> NSCharacterSet::LetterCharacterSet() { return standard<"letterCharacterSet">(); }
std::shared_ptr<NSCharacterSet> NSCharacterSet::LowercaseLetterCharacterSet() { return standard<"lowercaseLetterCharacterSet">(); }
std::shared_ptr<NSCharacterSet> NSCharacterSet::NewlineCharacterSet() { return standard<"newlineCharacterSet">(); }
std::shared_ptr<NSCharacterSet> NSCharacterSet::NonBaseCharacterSet() { return standard<"nonBaseCharacterSet">(); }
std::shared_ptr<NSCharacterSet> NSCharacterSet::PunctuationCharacterSet() { return standard<"punctuationCharacterSet">(); }
std::shared_ptr<NSCharacterSet> NSCharacterSet::SymbolCharacterSet() { return standard<"symbolCharacterSet">(); }
std::shared_ptr<NSCharacterSet> NSCharacterSet::UppercaseLetterCharacterSet() { return standard<"uppercaseLetterCharacterSet">(); }
std::shared_ptr<NSCharacterSet> NSCharacterSet::WhitespaceAndNewlineCharacterSet() { return standard<"whitespaceAndNewlineCharacterSet">(); }
std::shared_ptr<NSCharacterSet> NSCharacterSet::WhitespaceCharacterSet() { return standard<"whitespaceCharacterSet">(); }

std::shared_ptr<NSCharacterSet> NSCharacterSet::CharacterSetWithBitmapRepresentation(const std::shared_ptr<NSData>& bitmap) {
  return wrapped(objc::send<::id, "characterSetWithBitmapRepresentation:">(ClassRef(), idOf(bitmap)));
}

std::shared_ptr<NSCharacterSet> NSCharacterSet::CharacterSetWithRange(NSRange range) {
  // GNUstep reads past its planes for a range that leaves the code space.
  constexpr std::int64_t codeSpace = 0x110000;
  // The order matters: once both numbers are known to be non-negative and the location is within
  // the code space, the subtraction can't overflow, as location + length could. Location 0x10FFFF
  // with length 1 passes because one code point is left, and length 2 throws. Location 0x110000
  // passes with length 0 only.
  if (range.location < 0 || range.length < 0 || range.location > codeSpace || range.length > codeSpace - range.location)
    throw InvalidArgumentException("NSCharacterSet.CharacterSetWithRange: the range leaves U+0000 to U+10FFFF.");
  return wrapped(objc::send<::id, "characterSetWithRange:">(ClassRef(), range));
}

std::shared_ptr<NSCharacterSet> NSCharacterSet::CreateFromFile(const std::filesystem::path& file) {
  if (file.empty()) return nullptr;
  return wrapped(objc::send<::id, "characterSetWithContentsOfFile:">(ClassRef(), objc::string(file.string())));
}

std::shared_ptr<NSCharacterSet> NSCharacterSet::CreateFromString(const std::string& characters) {
  // Built directly and not through wrapped(), which would turn a nil answer into nullptr. The
  // false says that the reference is not handed over, since a class method's answer does not
  // belong to its caller.
  return std::make_shared<NSCharacterSet>(
      objc::send<::id, "characterSetWithCharactersInString:">(NSClassFromString("NSCharacterSet"), objc::string(characters)), false);
}

std::string NSCharacterSet::AllowedCharacters() const {
  const auto bitmap = BitmapRepresentation();
  if (!bitmap) throw NilObjectException("NSCharacterSet.AllowedCharacters: the set has no bitmap");
  const auto bytes = bitmap->Data();
  std::string members;
  // Bit b of byte i stands for code point 8 * i + b, lowest bit first: "A" is 65, so it is bit 1
  // of byte 8. The cap at planeBytes ends the walk at U+FFFF; a longer bitmap goes on with data
  // for higher planes, to which this formula does not apply.
  for (std::size_t i = 0, end = std::min(bytes->Size(), planeBytes); i < end; ++i)
    for (unsigned bit = 0; bit < 8; ++bit)
      if ((bytes->Byte(i) >> bit) & 1U) members += ::Chr(static_cast<std::uint32_t>(8 * i + bit));
  return members;
}

std::shared_ptr<NSData> NSCharacterSet::BitmapRepresentation() const {
  return wrapOrNil<NSData>(objc::send<::id, "bitmapRepresentation">(Id()));
}

bool NSCharacterSet::CharacterIsMember(const std::string& character) const {
  // A character beyond U+FFFF encodes as two units and only its first surrogate is tested, 0xD83D
  // for U+1F600. LongCharacterIsMember takes the whole code point instead.
  const std::string units = TextEncoding::UTF16.Encode(character);
  if (units.size() < 2) return false;
  // Joins the two bytes with the low one first: 0x41 and 0x00 give 0x0041. The casts to unsigned
  // char keep a byte such as 0xE9 from being sign-extended and setting the upper bits.
  const auto first = static_cast<unsigned short>(static_cast<unsigned char>(units[0]) | static_cast<unsigned char>(units[1]) << 8);
  return objc::send<BOOL, "characterIsMember:">(Id(), first) != 0;
}

// A plane is a block of 65,536 code points: plane 0 ends at U+FFFF and plane 1 runs from U+10000
// to U+1FFFF.
bool NSCharacterSet::HasMemberInPlane(std::uint8_t plane) const {
  return objc::send<BOOL, "hasMemberInPlane:">(Id(), static_cast<unsigned char>(plane)) != 0;
}

std::shared_ptr<NSCharacterSet> NSCharacterSet::InvertedSet() const { return wrapped(objc::send<::id, "invertedSet">(Id())); }

bool NSCharacterSet::IsSupersetOfSet(const std::shared_ptr<NSCharacterSet>& other) const {
  return objc::send<BOOL, "isSupersetOfSet:">(Id(), idOf(other)) != 0;
}

bool NSCharacterSet::LongCharacterIsMember(std::uint32_t codePoint) const {
  return objc::send<BOOL, "longCharacterIsMember:">(Id(), codePoint) != 0;
}

// True, because a copy comes with a reference that its receiver must release; the new wrapper
// takes over that duty.
std::shared_ptr<NSMutableCharacterSet> NSCharacterSet::MakeMutableCopy() const {
  return std::make_shared<NSMutableCharacterSet>(MutableCopy(), true);
}

}  // namespace Cocoa
