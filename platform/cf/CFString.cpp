/*
 * Carries out the C string calls by sending messages to GNUstep's NSString and NSMutableString.
 * Arguments are checked first, encodings and compare flags are then translated to Foundation's
 * own, and the message is mostly sent inside cf::attempt, in places with a fallback result.
 * Functions that change a string first check that it is mutable; those that work out a whole new
 * text read the old one and store the result back with setString:. Allocator and locale arguments
 * have no influence. Strings and arrays created here belong to the caller.
 */
#include "platform/cf/CFString.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/StringEncoding.h"
#include "platform/cf/TypeIds.h"
#include "platform/objc/Strings.h"

#include <climits>
#include <cstring>
#include <string>

namespace {

// Foundation's bit for a literal search. The kCFCompare flags leave the value 2 free, so adding it
// cannot collide with a flag of the caller.
constexpr unsigned long kNSLiteralSearch = 2;
// The location NSString reports when a search finds nothing; the length means nothing then.
constexpr unsigned long kNSNotFound = LONG_MAX;

// The gate for the changing functions: an object that is not an NSMutableString comes back as
// null, and the callers then return without sending it anything.
id mutableString(CFMutableStringRef string) {
  id value = cf::object(string);
  return cf::isKind(value, objc::cls<"NSMutableString">()) ? value : nullptr;
}

// GNUstep's search options: the same bits, but literal unless asked otherwise, and the locale apart.
// GNUstep ignores the numeric option in a literal search, so numeric comparisons are never literal.
unsigned long searchOptions(CFStringCompareFlags options) {
  // The two bits taken out have other meanings or none for NSString. For example,
  // kCFCompareCaseInsensitive (1) becomes 3 with the literal bit, together with
  // kCFCompareNonliteral (17) it becomes 1, and kCFCompareNumerically (64) stays 64.
  unsigned long mapped = options & ~static_cast<unsigned long>(kCFCompareNonliteral | kCFCompareLocalized);
  if ((options & (kCFCompareNonliteral | kCFCompareNumerically)) == 0) mapped |= kNSLiteralSearch;
  return mapped;
}

// The range found is counted from the start of the string, not from the start of `within`, so
// callers can use it without adding an offset.
cf::Range find(id string, id found, cf::Range within, CFStringCompareFlags options) {
  return objc::send<cf::Range, "rangeOfString:options:range:">(string, found, searchOptions(options), within);
}

// Replaces the content of a mutable string with what `change` makes of it.
template <class F>
void change(CFMutableStringRef string, F&& changed) {
  id target = mutableString(string);
  if (target == nullptr) return;
  // `changed` reads the old content and returns the new text; the target itself is touched only by
  // the setString: that follows.
  cf::attempt([&] { objc::send<void, "setString:">(target, changed(target)); });
}

}  // namespace

extern "C" {

CFTypeID CFStringGetTypeID(void) { return cf::kStringTypeId; }

// The result is owned by the caller on both paths: directly from alloc and init, or through the
// retain of the shortened string.
CFStringRef CFStringCreateWithCString(CFAllocatorRef, const char* cString, CFStringEncoding encoding) {
  objc::NativeEnum native = cf::nativeEncoding(encoding);
  if (cString == nullptr || native == 0) return nullptr;
  return cf::attempt(CFStringRef{}, [&] {
    // A UTF-8 text that starts with the mark is read with a space before it, so the mark is not in
    // first place when the bytes are decoded. The space is cut off again below, and the mark stays
    // part of the string.
    const bool marked = encoding == kCFStringEncodingUTF8 && objc::startsWithMark(cString);
    const std::string read = marked ? std::string(" ") + cString : std::string();
    id made = objc::send<id, "initWithCString:encoding:">(objc::send<id, "alloc">(objc::cls<"NSString">()),
                                                          marked ? read.c_str() : cString, native);
    if (!marked || made == nullptr) return cf::reference<CFStringRef>(made);
    // The shortened string has to be retained for the caller, and this happens before the longer
    // one it was made from is released.
    id whole = objc::send<id, "retain">(objc::withoutFirstCharacter(made));
    objc::send<void, "release">(made);
    return cf::reference<CFStringRef>(whole);
  });
}

CFIndex CFStringGetLength(CFStringRef string) {
  return static_cast<CFIndex>(objc::send<unsigned long, "length">(cf::object(string)));
}

CFIndex CFStringGetMaximumSizeForEncoding(CFIndex length, CFStringEncoding encoding) {
  CFIndex perUnit = cf::maximumBytesPerUnit(encoding);
  // The division tests for overflow before the product is formed, since overflow of a signed
  // number is undefined. With 3 bytes per unit, a length of 10 gives 30. The terminating zero is
  // not counted, so a buffer for CFStringGetCString needs one byte more.
  if (length < 0 || perUnit == 0 || length > LONG_MAX / perUnit) return kCFNotFound;
  return length * perUnit;
}

Boolean CFStringGetCString(CFStringRef string, char* buffer, CFIndex bufferSize, CFStringEncoding encoding) {
  objc::NativeEnum native = cf::nativeEncoding(encoding);
  if (string == nullptr || buffer == nullptr || bufferSize <= 0 || native == 0) return false;
  // Lossy conversion is turned off: a character the encoding lacks makes the conversion give no
  // data, and the function answers false instead of writing a substitute.
  id bytes = cf::attempt(id{}, [&] {
    return objc::send<id, "dataUsingEncoding:allowLossyConversion:">(cf::object(string), native, BOOL{0});
  });
  if (bytes == nullptr) return false;
  unsigned long size = objc::send<unsigned long, "length">(bytes);
  // One byte is kept for the zero: 5 bytes of text need a bufferSize of 6. The buffer is written
  // only after this test, so a false answer leaves it as it was.
  if (size + 1 > static_cast<unsigned long>(bufferSize)) return false;
  std::memcpy(buffer, objc::send<const void*, "bytes">(bytes), size);
  buffer[size] = '\0';
  return true;
}

CFComparisonResult CFStringCompare(CFStringRef string, CFStringRef other, CFStringCompareFlags options) {
  // The range covers all of `string`; it does not limit `other`, which is compared whole.
  return CFStringCompareWithOptions(string, other, CFRange{0, CFStringGetLength(string)}, options);
}

CFComparisonResult CFStringCompareWithOptions(CFStringRef string, CFStringRef other, CFRange range,
                                              CFStringCompareFlags options) {
  return cf::attempt(CFComparisonResult{0}, [&] {
    id self = cf::object(string);
    unsigned long mapped = searchOptions(options);
    // Tested on the caller's options, because searchOptions has already removed this bit from
    // `mapped`. Only the localized comparison is given the current locale.
    if ((options & kCFCompareLocalized) == 0)
      return objc::send<long, "compare:options:range:">(self, cf::object(other), mapped, cf::range(range));
    id locale = objc::send<id, "currentLocale">(objc::cls<"NSLocale">());
    return objc::send<long, "compare:options:range:locale:">(self, cf::object(other), mapped, cf::range(range),
                                                             locale);
  });
}

Boolean CFStringFindWithOptions(CFStringRef string, CFStringRef found, CFRange range, CFStringCompareFlags options,
                                CFRange* result) {
  if (string == nullptr || found == nullptr) return false;
  // The fallback is the not-found location, so an attempt that yields no range reads as no match.
  cf::Range where = cf::attempt(cf::Range{kNSNotFound, 0}, [&] {
    return find(cf::object(string), cf::object(found), cf::range(range), options);
  });
  if (where.location == kNSNotFound) return false;
  // The result is written only on a match, and a caller who just wants the yes or no may pass
  // NULL.
  if (result != nullptr)
    *result = CFRange{static_cast<CFIndex>(where.location), static_cast<CFIndex>(where.length)};
  return true;
}

// Collects matches that do not overlap by searching again behind the last one. In "aaaa", "aa" is
// found at 0 and, with the rest starting at 2, at 2; the rest then starts at 4, which is the end,
// and the loop stops.
CFArrayRef CFStringCreateArrayWithFindResults(CFAllocatorRef, CFStringRef string, CFStringRef found, CFRange range,
                                              CFStringCompareFlags options) {
  if (string == nullptr || found == nullptr) return nullptr;
  return cf::attempt(CFArrayRef{}, [&]() -> CFArrayRef {
    id results = objc::send<id, "array">(objc::cls<"NSMutableArray">());
    cf::Range rest = cf::range(range);
    unsigned long end = rest.location + rest.length;
    // The backwards bit is dropped because each round goes on behind the match it found. A search
    // from the end would find the last match first and skip those before it.
    CFStringCompareFlags forwards = options & ~static_cast<CFStringCompareFlags>(kCFCompareBackwards);
    while (rest.location < end) {
      cf::Range where = find(cf::object(string), cf::object(found), rest, forwards);
      if (where.location == kNSNotFound) break;
      objc::send<void, "addObject:">(results, objc::send<id, "valueWithRange:">(objc::cls<"NSValue">(), where));
      // A match of length zero still moves on by one unit; otherwise the same place would be found
      // without end.
      rest.location = where.location + (where.length > 0 ? where.length : 1);
      // The start can pass the end after an empty match there, and the unsigned subtraction would
      // then wrap to a huge length.
      rest.length = end > rest.location ? end - rest.location : 0;
    }
    if (objc::send<unsigned long, "count">(results) == 0) return nullptr;
    // The collecting array is not owned here; the copy gives the caller an array of its own.
    return cf::reference<CFArrayRef>(objc::send<id, "copy">(results));
  });
}

CFMutableStringRef CFStringCreateMutable(CFAllocatorRef, CFIndex maxLength) {
  id made = objc::send<id, "alloc">(objc::cls<"NSMutableString">());
  // maxLength serves only as a hint for the first allocation and sets no limit on the string's
  // growth.
  return cf::reference<CFMutableStringRef>(objc::send<id, "initWithCapacity:">(made, cf::capacityHint(maxLength)));
}

CFMutableStringRef CFStringCreateMutableCopy(CFAllocatorRef, CFIndex, CFStringRef string) {
  return cf::reference<CFMutableStringRef>(objc::send<id, "mutableCopy">(cf::object(string)));
}

void CFStringAppend(CFMutableStringRef string, CFStringRef appended) {
  id target = mutableString(string);
  if (target == nullptr || appended == nullptr) return;
  cf::attempt([&] { objc::send<void, "appendString:">(target, cf::object(appended)); });
}

void CFStringInsert(CFMutableStringRef string, CFIndex index, CFStringRef inserted) {
  id target = mutableString(string);
  // A negative index is refused before the cast, which would turn it into a huge unsigned one.
  if (target == nullptr || inserted == nullptr || index < 0) return;
  cf::attempt([&] {
    objc::send<void, "insertString:atIndex:">(target, cf::object(inserted), static_cast<unsigned long>(index));
  });
}

void CFStringNormalize(CFMutableStringRef string, CFStringNormalizationForm form) {
  change(string, [form](id text) -> id {
    switch (form) {
      case kCFStringNormalizationFormD: return objc::send<id, "decomposedStringWithCanonicalMapping">(text);
      case kCFStringNormalizationFormKD: return objc::send<id, "decomposedStringWithCompatibilityMapping">(text);
      case kCFStringNormalizationFormC: return objc::send<id, "precomposedStringWithCanonicalMapping">(text);
      case kCFStringNormalizationFormKC: return objc::send<id, "precomposedStringWithCompatibilityMapping">(text);
      // An unknown form hands back the text itself, so the content stays the same.
      default: return text;
    }
  });
}

void CFStringLowercase(CFMutableStringRef string, CFLocaleRef) {
  change(string, [](id text) { return objc::send<id, "lowercaseString">(text); });
}

void CFStringUppercase(CFMutableStringRef string, CFLocaleRef) {
  change(string, [](id text) { return objc::send<id, "uppercaseString">(text); });
}

void CFStringTrim(CFMutableStringRef string, CFStringRef trimmed) {
  unsigned long size = objc::send<unsigned long, "length">(cf::object(trimmed));
  // An empty piece must stop here: cutting off zero units would never shorten the text, and the
  // loops below depend on that to end.
  if (size == 0) return;
  change(string, [&](id text) {
    id rest = text;
    id piece = cf::object(trimmed);
    while (objc::send<BOOL, "hasPrefix:">(rest, piece)) rest = objc::send<id, "substringFromIndex:">(rest, size);
    while (objc::send<BOOL, "hasSuffix:">(rest, piece))
      rest = objc::send<id, "substringToIndex:">(rest, objc::send<unsigned long, "length">(rest) - size);
    return rest;
  });
}

void CFStringTrimWhitespace(CFMutableStringRef string) {
  // Only the two ends lose their blanks and line breaks; those inside the text remain.
  change(string, [](id text) {
    id blanks = objc::send<id, "whitespaceAndNewlineCharacterSet">(objc::cls<"NSCharacterSet">());
    return objc::send<id, "stringByTrimmingCharactersInSet:">(text, blanks);
  });
}

CFLocaleRef CFLocaleGetSystem(void) {
  // Handed out without a retain, so the caller must not release it.
  return cf::reference<CFLocaleRef>(objc::send<id, "systemLocale">(objc::cls<"NSLocale">()));
}

}  // extern "C"
