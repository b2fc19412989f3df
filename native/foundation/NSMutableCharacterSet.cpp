/*
 * Makes and edits native sets of Unicode characters. Factories send their message to the mutable
 * class, not to its parent, so that the results can be edited; the wrappers then forward each edit
 * to the native object, which holds the only state. Strings are converted on the way in, while
 * ranges are passed on unchanged. Intersection and union exist in two forms that send the same
 * message and differ only in how they treat an absent set.
 */
#include "native/foundation/NSMutableCharacterSet.h"

#include "native/core/Wrapping.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

// Gives the factories that take arguments one place to choose the wrapper type.
std::shared_ptr<NSMutableCharacterSet> wrapped(::id set) { return wrapOrNil<NSMutableCharacterSet>(set); }

// The selector is a template argument, so each named set below gets its own instantiation. The
// class is looked up directly because ClassRef() is private and out of reach for a free function.
template <objc::Name S>
std::shared_ptr<NSMutableCharacterSet> standard() {
  return classAnswer<NSMutableCharacterSet, S>(objc::cls<"NSMutableCharacterSet">());
}

}  // namespace

Class NSMutableCharacterSet::ClassRef() { return objc::cls<"NSMutableCharacterSet">(); }

NSMutableCharacterSet::NSMutableCharacterSet() : NSCharacterSet(Initialize(Allocate("NSMutableCharacterSet")), true) {}

std::shared_ptr<NSMutableCharacterSet> NSMutableCharacterSet::AlphanumericCharacterSet() { return standard<"alphanumericCharacterSet">(); }
std::shared_ptr<NSMutableCharacterSet> NSMutableCharacterSet::CapitalizedLetterCharacterSet() { return standard<"capitalizedLetterCharacterSet">(); }
// Covers the decimal digits of all scripts, not only 0 to 9, so membership does not prove that a
// character is ASCII.
std::shared_ptr<NSMutableCharacterSet> NSMutableCharacterSet::DecimalDigitCharacterSet() { return standard<"decimalDigitCharacterSet">(); }
std::shared_ptr<NSMutableCharacterSet> NSMutableCharacterSet::DecomposableCharacterSet() { return standard<"decomposableCharacterSet">(); }
std::shared_ptr<NSMutableCharacterSet> NSMutableCharacterSet::IllegalCharacterSet() { return standard<"illegalCharacterSet">(); }
std::shared_ptr<NSMutableCharacterSet> NSMutableCharacterSet::LetterCharacterSet() { return standard<"letterCharacterSet">(); }
std::shared_ptr<NSMutableCharacterSet> NSMutableCharacterSet::LowercaseLetterCharacterSet() { return standard<"lowercaseLetterCharacterSet">(); }
std::shared_ptr<NSMutableCharacterSet> NSMutableCharacterSet::NewlineCharacterSet() { return standard<"newlineCharacterSet">(); }
std::shared_ptr<NSMutableCharacterSet> NSMutableCharacterSet::NonBaseCharacterSet() { return standard<"nonBaseCharacterSet">(); }
std::shared_ptr<NSMutableCharacterSet> NSMutableCharacterSet::PunctuationCharacterSet() { return standard<"punctuationCharacterSet">(); }
std::shared_ptr<NSMutableCharacterSet> NSMutableCharacterSet::SymbolCharacterSet() { return standard<"symbolCharacterSet">(); }
std::shared_ptr<NSMutableCharacterSet> NSMutableCharacterSet::UppercaseLetterCharacterSet() { return standard<"uppercaseLetterCharacterSet">(); }
std::shared_ptr<NSMutableCharacterSet> NSMutableCharacterSet::WhitespaceAndNewlineCharacterSet() { return standard<"whitespaceAndNewlineCharacterSet">(); }
// Holds spaces and the tab but no line breaks; WhitespaceAndNewlineCharacterSet() has both.
std::shared_ptr<NSMutableCharacterSet> NSMutableCharacterSet::WhitespaceCharacterSet() { return standard<"whitespaceCharacterSet">(); }

// Builds the wrapper directly instead of through standard(), which is why callers get an object
// even for a nil answer. Ownership is false, as the set does not come from alloc/init.
std::shared_ptr<NSMutableCharacterSet> NSMutableCharacterSet::ControlCharacterSet() {
  return std::make_shared<NSMutableCharacterSet>(objc::send<::id, "controlCharacterSet">(ClassRef()), false);
}

// In the bitmap, character n is bit n & 7 of byte n >> 3: "A", which is 65, sits in byte 8 at bit
// 1.
std::shared_ptr<NSMutableCharacterSet> NSMutableCharacterSet::CharacterSetWithBitmapRepresentation(const std::shared_ptr<NSData>& bitmap) {
  return wrapped(objc::send<::id, "characterSetWithBitmapRepresentation:">(ClassRef(), idOf(bitmap)));
}

// Each character of the text becomes a member, and repeats make no difference: "aab" gives the set
// of a and b.
std::shared_ptr<NSMutableCharacterSet> NSMutableCharacterSet::CharacterSetWithCharactersInString(const std::string& characters) {
  return wrapped(objc::send<::id, "characterSetWithCharactersInString:">(ClassRef(), objc::string(characters)));
}

std::shared_ptr<NSMutableCharacterSet> NSMutableCharacterSet::CharacterSetWithContentsOfFile(const std::filesystem::path& file) {
  if (file.empty()) return nullptr;
  return wrapped(objc::send<::id, "characterSetWithContentsOfFile:">(ClassRef(), objc::string(file.string())));
}

// The range counts code points from its location: location 65 and length 26 cover 65 to 90, the
// letters A to Z.
std::shared_ptr<NSMutableCharacterSet> NSMutableCharacterSet::CharacterSetWithRange(NSRange range) {
  return wrapped(objc::send<::id, "characterSetWithRange:">(ClassRef(), range));
}

// Location and length are read as in CharacterSetWithRange(); characters already in the set stay
// as they are.
void NSMutableCharacterSet::AddCharacters(NSRange range) { objc::send<void, "addCharactersInRange:">(Id(), range); }

void NSMutableCharacterSet::AddCharacters(const std::string& characters) {
  objc::send<void, "addCharactersInString:">(Id(), objc::string(characters));
}

// Skips the conversion that AddCharacters() makes, for callers that already hold a native string.
// Nothing is checked here, so the pointer must be a valid string.
void NSMutableCharacterSet::AddCharactersInString(::id characters) { objc::send<void, "addCharactersInString:">(Id(), characters); }

// Keeps only what both sets contain: {a, b, c} with {b, c, d} leaves {b, c}. The other set is not
// changed.
void NSMutableCharacterSet::FormIntersectionWithCharacterSet(const std::shared_ptr<NSCharacterSet>& other) {
  objc::send<void, "formIntersectionWithCharacterSet:">(Id(), nonNilIdOf(other));
}

void NSMutableCharacterSet::FormUnionWithCharacterSet(const std::shared_ptr<NSCharacterSet>& other) {
  objc::send<void, "formUnionWithCharacterSet:">(Id(), nonNilIdOf(other));
}

// Sends the same message as FormIntersectionWithCharacterSet() but without its nil check, so the
// platform decides what an absent set does.
void NSMutableCharacterSet::Intersect(const std::shared_ptr<NSCharacterSet>& other) {
  objc::send<void, "formIntersectionWithCharacterSet:">(Id(), idOf(other));
}

void NSMutableCharacterSet::Union(const std::shared_ptr<NSCharacterSet>& other) {
  objc::send<void, "formUnionWithCharacterSet:">(Id(), idOf(other));
}

// Works in place: members and non-members change places, and a second call restores the set.
void NSMutableCharacterSet::Invert() { objc::send<void, "invert">(Id()); }

// Characters in the range that are not members are passed over.
void NSMutableCharacterSet::RemoveCharacters(NSRange range) { objc::send<void, "removeCharactersInRange:">(Id(), range); }

void NSMutableCharacterSet::RemoveCharacters(const std::string& characters) {
  objc::send<void, "removeCharactersInString:">(Id(), objc::string(characters));
}

void NSMutableCharacterSet::RemoveCharactersInString(const std::shared_ptr<NSString>& characters) {
  // The guard must come first, because the next line dereferences the pointer.
  if (idOf(characters) == nullptr) return;
  objc::send<void, "removeCharactersInString:">(Id(), characters->Id());
}

}  // namespace Cocoa
