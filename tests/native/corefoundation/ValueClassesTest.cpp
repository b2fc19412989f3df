/*
 * Checks the value wrappers for strings, numbers, dates, data and their relatives, mostly by
 * passing a value in and reading it back. Three states recur: a wrapper with a value, an empty one
 * made from a null reference, and a null pointer given as the other operand. Empty wrappers mostly
 * answer neutral values and ignore edits, while ranges outside the value and references of a wrong
 * type raise. Several tests also read reference counts, since a wrapper shares its object with
 * native code and must neither leak nor release too much.
 */
#include "native/corefoundation/CFArray.h"
#include "native/corefoundation/CFAttributedString.h"
#include "native/corefoundation/CFBoolean.h"
#include "native/corefoundation/CFData.h"
#include "native/corefoundation/CFDate.h"
#include "native/corefoundation/CFDictionary.h"
#include "native/corefoundation/CFError.h"
#include "native/corefoundation/CFMutableData.h"
#include "native/corefoundation/CFMutableString.h"
#include "native/corefoundation/CFNull.h"
#include "native/corefoundation/CFNumber.h"
#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CFUUID.h"
#include "native/corefoundation/CoreFoundation.h"
#include "platform/cf/CoreFoundation.h"
#include "platform/framework/runtime/Date.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/MemoryBlock.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace CoreFoundation;

TEST(CFString, TextComparisonAndSearch) {
  // The length 7 is given because a plain literal would end at its NUL. The wrapper cuts the text
  // there all the same, as the last expected value shows.
  const std::string texts[] = {"", "plain", "Grüße 🎉", std::string("cut\0off", 7)};
  const std::string expected[] = {"", "plain", "Grüße 🎉", "cut"};
  for (std::size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(CFString(texts[i]).StringValue(), expected[i]);
  // Length counts UTF-16 units, and a character beyond U+FFFF takes two of them.
  EXPECT_EQ(CFString("🎉").Length(), 2);
  // A leading U+FEFF is a character of the text, not a byte-order mark to drop.
  EXPECT_EQ(CFString("\xEF\xBB\xBF" "abc").Length(), 4);
  // The literal is split because a, b and c are hexadecimal digits and would otherwise be read as
  // part of the escape.
  EXPECT_EQ(CFString("\xEF\xBB\xBF" "abc").StringValue(), "\xEF\xBB\xBF" "abc");
  EXPECT_EQ(objc::text(objc::string("\xEF\xBB\xBF" "abc")), "\xEF\xBB\xBF" "abc");
  // The byte C3 opens a sequence of two bytes whose second is missing. Invalid UTF-8 gives an
  // empty wrapper, not a repaired text.
  EXPECT_TRUE(CFString(std::string("\xc3")).IsNULL());
  EXPECT_EQ(CFString(std::string("\xc3")).StringValue(), "");

  CFString text("abcABCabc");
  CFString upper("ABC");
  EXPECT_EQ(text.Operator_Compare("ABCABCABC"), 0);
  // Operator_Compare ignores case, so a comes before B. By character code it would come after, as
  // 97 is greater than 66.
  EXPECT_LT(CFString("a").Operator_Compare("B"), 0);
  // With options 0 the comparison heeds case, so the same pair of texts now differs.
  EXPECT_NE(text.StringCompareWithOptions(static_cast<CFStringRef>(CFString("ABCABCABC").Handle()), 0), 0);
  const CFRange found = text.StringFindWithOptions(static_cast<CFStringRef>(upper.Handle()), 0, CFRange{0, 9});
  EXPECT_EQ(found.location, 3);
  EXPECT_EQ(found.length, 3);
  // Ignoring case, abcABCabc matches at 0, 3 and 6, which makes three results. The search above
  // heeds case and finds the one at 3.
  auto all = text.CreateArrayWithFindResults(static_cast<CFStringRef>(upper.Handle()), kCFCompareCaseInsensitive,
                                             CFRange{0, 9});
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->Count(), 3);
  // No match gives nullptr and not an empty array, so the result has to be checked before it is
  // counted.
  EXPECT_EQ(text.CreateArrayWithFindResults(static_cast<CFStringRef>(CFString("z").Handle()), 0, CFRange{0, 9}),
            nullptr);
  // The range (0, 0) means the whole text here too, hence again three matches.
  EXPECT_EQ(text.CreateArrayWithFindResults(static_cast<CFStringRef>(upper.Handle()), kCFCompareCaseInsensitive,
                                            CFRange{0, 0})->Count(), 3);
}

TEST(CFString, SearchRangesAndNotFound) {
  CFString abc("abc");
  struct Case {
    const char* find;
    CFRange range;
    CFRange expected;
  };
  // Not found is answered as (0, 0) and a match at the very start as (0, 1), so the length and not
  // the location tells them apart.
  const Case cases[] = {
      {"b", {0, 0}, {1, 1}},   // (0, 0) is the whole string
      {"z", {0, 0}, {0, 0}},   // not found
      {"a", {0, 3}, {0, 1}},   // a match at the very start
      {"a", {1, 2}, {0, 0}},   // outside the range
      {"c", {2, 1}, {2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.find);
    const CFRange found = abc.StringFindWithOptions(static_cast<CFStringRef>(CFString(c.find).Handle()), 0, c.range);
    EXPECT_EQ(found.location, c.expected.location);
    EXPECT_EQ(found.length, c.expected.length);
  }
  const auto b = static_cast<CFStringRef>(CFString("b").Handle());
  // The text has three characters: (2, 2) would end at 4, -1 lies before the start, and 4 lies
  // past the end even with length 0. These raise, unlike a search without a match.
  for (CFRange outside : {CFRange{2, 2}, CFRange{-1, 1}, CFRange{4, 0}}) {
    EXPECT_THROW(abc.StringFindWithOptions(b, 0, outside), OutOfBoundsException);
    EXPECT_THROW(abc.CreateArrayWithFindResults(b, 0, outside), OutOfBoundsException);
  }
}

TEST(CFString, AnEmptyWrapperComparesAsTheEmptyText) {
  CFString empty(nullptr, false);
  EXPECT_EQ(empty.Operator_Compare(std::string()), 0);
  // An empty wrapper sorts before a text that has characters.
  EXPECT_EQ(empty.Operator_Compare("x"), -1);
  // The cast selects the overload that takes a wrapper. A null pointer counts as the empty text,
  // just as an empty wrapper does.
  EXPECT_EQ(empty.Operator_Compare(static_cast<const CFString*>(nullptr)), 0);
  EXPECT_EQ(CFString("x").Operator_Compare("X"), 0);
}

TEST(CFRange, AccessorsTreatTheRangeAsTwoWords) {
  const CFRange range = CFRangeMake(3, 4);
  // Each field gives four bytes, eight in all, though the fields themselves are wider. The flag
  // chooses the order: true puts the lowest byte first, false the highest.
  EXPECT_EQ(CoreFoundation::StringValue(range, true), std::string("\x03\0\0\0\x04\0\0\0", 8));
  EXPECT_EQ(CoreFoundation::StringValue(range, false), std::string("\0\0\0\x03\0\0\0\x04", 8));
  CFRange swapped = range;
  CoreFoundation::EndianSwap(swapped);
  // Each field is swapped as four bytes on its own, so 00000003 becomes 03000000 and location and
  // length do not change places.
  EXPECT_EQ(swapped.location, 0x03000000);
  EXPECT_EQ(swapped.length, 0x04000000);
  CoreFoundation::EndianSwap(swapped);
  EXPECT_EQ(swapped.location, 3);
  EXPECT_EQ(swapped.length, 4);
  CFRange read = CFRangeMake(0, 0);
  // Read with the highest byte first, 00 00 01 02 is 0x0102.
  CoreFoundation::StringValue(read, false, std::string("\0\0\x01\x02\0\0\0\x09", 8));
  EXPECT_EQ(read.location, 0x0102);
  EXPECT_EQ(read.length, 9);
  // With the lowest byte first, location is stored as 02 01 00 00. The one new byte replaces the
  // 02, which gives 0x0105, and the length is left alone.
  CoreFoundation::StringValue(read, true, std::string("\x05", 1));
  EXPECT_EQ(read.location, 0x0105) << "fewer bytes replace only the first ones";
  EXPECT_EQ(read.length, 9);
}

// A native string may hold U+0000: its text ends there, as a C text made from it would.
TEST(CFString, ANativeStringReadsUpToItsFirstNul) {
  const unsigned short units[] = {'a', 'b', 0, 'c'};
  id held = objc::send<id, "stringWithCharacters:length:">(objc::cls<"NSString">(), units, 4UL);
  // Confirms that the native string holds all four units, so the cut seen below happens in the
  // reading.
  ASSERT_EQ((objc::send<unsigned long, "length">(held)), 4UL);
  EXPECT_EQ(CFString(held, false).StringValue(), "ab");
  EXPECT_EQ(CoreFoundation::NotRetainedStringValue(held), "ab");
  // This part begins with the NUL itself, so nothing comes before the cut and the text is empty.
  id leading = objc::send<id, "substringFromIndex:">(held, 2UL);
  EXPECT_EQ(CFString(leading, false).StringValue(), "");
}

// The native strings' reading: a lone surrogate (half of an emoji cut off) reads as U+FFFD.
TEST(CFString, ALoneSurrogateReadsAsTheReplacementCharacter) {
  id party = objc::string("\xF0\x9F\x8E\x89 party");
  // The emoji takes the units 0 and 1, so a cut at index 1 leaves one half on each side.
  id high = objc::send<id, "substringToIndex:">(party, 1UL);
  id low = objc::send<id, "substringFromIndex:">(party, 1UL);
  EXPECT_EQ(CFString(high, false).StringValue(), "\xEF\xBF\xBD");
  EXPECT_EQ(CFString(low, false).StringValue(), "\xEF\xBF\xBD party");
  // The whole string reads unchanged, so the replacement is limited to halves without a partner.
  EXPECT_EQ(CFString(party, false).StringValue(), "\xF0\x9F\x8E\x89 party");
}

TEST(CFMutableString, EditsInPlace) {
  CFMutableString fromText("Grüße");
  EXPECT_TRUE(fromText.Equals(CFType::FromHandle(CFString("Grüße").Handle()).get()));
  fromText.Append(" 🎉");
  EXPECT_EQ(fromText.StringValue(), "Grüße 🎉");

  // Made with 0, this is a real string without characters and can be edited, unlike the empty
  // wrapper further down.
  CFMutableString empty(0);
  EXPECT_FALSE(empty.IsNULL());
  EXPECT_EQ(empty.Length(), 0);
  EXPECT_EQ(empty.StringValue(), "");

  struct Case {
    const char* name;
    std::string start;
    std::function<void(CFMutableString&)> edit;
    std::string expected;
  };
  const CFString x("x"), ab("ab");
  // A bare reference that keeps nothing alive, so x has to outlive the cases that use it.
  const auto xRef = static_cast<CFStringRef>(x.Handle());
  // Trimming a string removes it repeatedly from both ends: ababxab loses two at the front and one
  // at the back, which leaves x. An unknown normal form leaves the text as it was and raises
  // nothing.
  const Case cases[] = {
      {"insert in front", "bc", [&](CFMutableString& s) { s.InsertString(xRef, 0); }, "xbc"},
      {"insert at the end", "bc", [&](CFMutableString& s) { s.InsertString(xRef, s.Length()); }, "bcx"},
      {"lower", "ÄbC", [](CFMutableString& s) { s.ToLowercase(); }, "äbc"},
      {"upper", "äbc", [](CFMutableString& s) { s.ToUppercase(); }, "ÄBC"},
      {"trim string", "ababxab", [&](CFMutableString& s) { s.TrimString(static_cast<CFStringRef>(ab.Handle())); }, "x"},
      {"trim white space", " \t a b \t", [](CFMutableString& s) { s.TrimWhitespace(); }, "a b"},
      {"decompose", "\u00e9", [](CFMutableString& s) { s.NormalizeUnicode("NFD"); }, "e\u0301"},
      {"compose", "e\u0301", [](CFMutableString& s) { s.NormalizeUnicode("NFC"); }, "\u00e9"},
      {"unknown form", "e\u0301", [](CFMutableString& s) { s.NormalizeUnicode("NFX"); }, "e\u0301"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh string for each row, so that no edit builds on the one before.
    CFMutableString text(c.start);
    c.edit(text);
    EXPECT_EQ(text.StringValue(), c.expected);
  }
  CFMutableString decomposed("\u00e9");
  decomposed.NormalizeUnicode("NFD");
  // Both forms look alike when printed, so the length is checked: the letter and its accent are
  // now two units.
  EXPECT_EQ(decomposed.Length(), 2);
  // In a text of length 2 the positions 0 to 2 are valid, the last one meaning the end.
  EXPECT_THROW(CFMutableString("ab").InsertString(xRef, 3), OutOfBoundsException);
  EXPECT_THROW(CFMutableString("ab").InsertString(xRef, -1), OutOfBoundsException);

  // Editing an empty wrapper or an immutable string held as mutable changes nothing.
  CFMutableString none(nullptr, false);
  none.Append("x");
  // Position 5 would raise on a real string; on an empty wrapper the edit is dropped without a
  // range check.
  none.InsertString(xRef, 5);
  EXPECT_EQ(none.StringValue(), "");
  // The string made here ends with this statement while the wrapper lives on, so with false the
  // wrapper has to hold a reference of its own.
  CFMutableString immutable(CFString("fixed").Handle(), false);
  immutable.Append("!");
  EXPECT_EQ(immutable.StringValue(), "fixed");
}

TEST(CFNumber, ReadingsAndOrdering) {
  struct Case {
    Variant value;
    bool isFloat;
    double asDouble;
    std::int64_t asInt64;
  };
  // The second value needs more than 32 bits, which shows that the reading keeps them. 2.75
  // becomes 2 as an integer because the fraction is cut off, not rounded.
  const Case cases[] = {
      {Variant(-7), false, -7, -7},
      {Variant(std::int64_t{1} << 40), false, 1099511627776.0, std::int64_t{1} << 40},
      {Variant(2.75), true, 2.75, 2},
  };
  for (const Case& c : cases) {
    CFNumber number(c.value);
    EXPECT_EQ(number.IsFloat(), c.isFloat);
    EXPECT_EQ(number.DoubleValue(), c.asDouble);
    EXPECT_EQ(number.Int64Value(), c.asInt64);
  }
  // A text is refused even when it looks like a number; nothing is parsed.
  EXPECT_THROW(CFNumber(Variant("5")), TypeMismatchException);
  // An integer and a fraction are compared by value, so 1 comes before 2.5.
  CFNumber small{Variant(1)}, large{Variant(2.5)};
  EXPECT_LT(small.Operator_Compare(&large), 0);
  EXPECT_GT(large.Operator_Compare(&small), 0);
  EXPECT_NE(small.Operator_Compare(nullptr), 0);
  // NaN is unequal to itself, so an equality check could not succeed here.
  EXPECT_TRUE(std::isnan(CFNumber::NaN()->DoubleValue()));
  EXPECT_EQ(CFNumber::PositiveInfinity()->DoubleValue(), INFINITY);
  EXPECT_EQ(CFNumber::NegativeInfinity()->DoubleValue(), -INFINITY);
  // Compares pointers, not numbers: repeated calls give the same shared wrapper.
  EXPECT_EQ(CFNumber::NaN(), CFNumber::NaN());
  CFNumber empty(nullptr, false);
  // An empty wrapper reads as a null value and not as the number zero.
  EXPECT_TRUE(empty.Value().IsNull());
  EXPECT_EQ(empty.Type(), 0);
}

TEST(CFUUID, BytesRoundTrip) {
  CFUUID::CFUUIDBytes bytes;
  // Fills the bytes with F0 to FF, all different, so that a swapped or lost byte shows in the text
  // below.
  for (std::size_t i = 0; i < bytes.bytes.size(); ++i) bytes.bytes[i] = static_cast<std::uint8_t>(0xF0 + i);
  CFUUID made(bytes);
  EXPECT_EQ(made.GetBytes().bytes, bytes.bytes);
  EXPECT_EQ(made.StringValue(), "F0F1F2F3-F4F5-F6F7-F8F9-FAFBFCFDFEFF");
  EXPECT_EQ(CFUUID(made.StringValue()).GetBytes().bytes, bytes.bytes);
  // A text that is no UUID raises nothing and reads as the default bytes.
  EXPECT_EQ(CFUUID("no uuid").GetBytes().bytes, CFUUID::CFUUIDBytes().bytes);

  const std::string raw = bytes.StringValue(true);
  ASSERT_EQ(raw.size(), 16u);
  EXPECT_EQ(static_cast<unsigned char>(raw[0]), 0xF0);
  // The byte order flag changes nothing, because a UUID is a row of single bytes and not of wider
  // numbers. For the same reason EndianSwap below leaves them alone.
  EXPECT_EQ(bytes.StringValue(false), raw);
  CFUUID::CFUUIDBytes copy;
  copy.StringValue(true, raw);
  copy.EndianSwap();
  EXPECT_EQ(copy.bytes, bytes.bytes);
}

TEST(CFUUID, TextAndIdentity) {
  CFUUID fresh;
  const std::string text = fresh.StringValue();
  // 32 hexadecimal digits and four hyphens.
  ASSERT_EQ(text.size(), 36u);
  CFUUID parsed(text);
  // Two separately made wrappers are equal by their value, not by being the same object.
  EXPECT_TRUE(parsed.Equals(&fresh));
  EXPECT_EQ(parsed.VariantValue().StringValue(), text);
  EXPECT_TRUE(CFUUID("no uuid").IsNULL());
}

TEST(CFError, DomainCodeAndDescription) {
  CFErrorRef raw = nullptr;
  // The null object cannot be written as a property list, so this call fails on purpose and
  // supplies a genuine error.
  CFPropertyListCreateData(nullptr, kCFNull, kCFPropertyListXMLFormat_v1_0, 0, &raw);
  ASSERT_NE(raw, nullptr);
  // With true the wrapper takes over the reference that the failed call handed out. raw can still
  // be read below because the wrapper keeps it alive.
  CFError error(raw, true);
  EXPECT_FALSE(error.Domain().empty());
  EXPECT_FALSE(error.LocalizedDescription().empty());
  EXPECT_EQ(error.Code(), CFErrorGetCode(raw));
  EXPECT_EQ(CFError(nullptr, false).Domain(), "");
}

// GNUstep's NSError keeps its code in 32 bits; an error whose code is wider keeps it whole.
long wideCode(id, SEL) { return (1L << 33) + 7; }

TEST(CFError, AWideCodeConvertsWhole) {
  // Kept static because a class name can be registered just once in a process, and a repeated run
  // of this test would try it again.
  static Class wide = objc::ClassBuilder("GRTestWideCodeError", "NSError")
                          .method("code", objc::implementation(wideCode), "q@:")
                          .registerClass();
  // Built with code 0, so the wide number can come only from the overridden method. Cut to 32 bits
  // it would be 7.
  id made = objc::send<id, "errorWithDomain:code:userInfo:">(wide, objc::string("Domain"), 0L, static_cast<id>(nullptr));
  CFError error(made, false);
  EXPECT_EQ(error.Code(), (1L << 33) + 7);
  EXPECT_EQ(error.Operator_Convert().ErrorNumber(), (1L << 33) + 7);
}

TEST(CFError, ConvertsToMacOSError) {
  struct Case {
    const char* domain;
    const char* description;
    long code;
    const char* message;
  };
  // Domain and description are stripped of outer spaces and joined by a colon. If one of them is
  // blank, the colon goes too, so the blank description in the second row leaves just Domain.
  const Case cases[] = {
      {" Domain ", " Went wrong. ", -43, "Domain: Went wrong."},
      {"Domain", "   ", 7, "Domain"},
      {"", "Only this", 0, "Only this"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    id info = objc::send<id, "dictionaryWithObject:forKey:">(objc::cls<"NSDictionary">(), objc::string(c.description),
                                                              objc::string("NSLocalizedDescriptionKey"));
    id made = objc::send<id, "errorWithDomain:code:userInfo:">(objc::cls<"NSError">(), objc::string(c.domain), c.code, info);
    CFError error(made, false);
    const MacOSError converted = error.Operator_Convert();
    EXPECT_EQ(converted.ErrorNumber(), c.code);
    EXPECT_EQ(converted.Message(), c.message);
    // The raising call gives up one reference. This retain supplies it, so that the object still
    // belongs to its other holders afterwards.
    CFRetain(made);
    try {
      CFError::RaiseExceptionAndRelease(made);
      ADD_FAILURE() << "nothing raised";
    } catch (const MacOSError& raised) {
      EXPECT_EQ(raised.ErrorNumber(), c.code);
      EXPECT_EQ(raised.Message(), c.message);
    }
  }
  // Without an error object the call still raises, so code after it is not reached in this case
  // either.
  EXPECT_THROW(CFError::RaiseExceptionAndRelease(nullptr), MacOSError);
  // The retain provides the reference that is handed over. A string is no error, so the type check
  // answers instead of a MacOSError.
  EXPECT_THROW(CFError::RaiseExceptionAndRelease(CFRetain(CFString("no error").Handle())), TypeMismatchException);
}

TEST(CFData, BytesInAndOut) {
  CFData abc(MemoryBlock(std::string("abc")));
  EXPECT_EQ(abc.Length(), 3);
  auto bytes = abc.Data();
  ASSERT_EQ(bytes->ToString(), "abc");
  // Writes into the block that was handed out. The next read still gives abc, so Data returns a
  // copy and not the bytes of the wrapped object.
  bytes->Data()[0] = 'X';
  EXPECT_EQ(abc.Data()->ToString(), "abc");
  EXPECT_EQ(abc.VariantValue().As<MemoryBlock>()->ToString(), "abc");
  // Data of length zero and an empty wrapper look the same here: a block that exists and has size
  // 0, so callers need not check for nullptr.
  for (const CFData& empty : {CFData(MemoryBlock(std::string())), CFData(nullptr, false)}) {
    ASSERT_NE(empty.Data(), nullptr);
    EXPECT_EQ(empty.Data()->Size(), 0u);
    EXPECT_EQ(empty.Length(), 0);
  }
}

TEST(CFMutableData, EditsInPlace) {
  struct Case {
    const char* name;
    std::function<void(CFMutableData&)> edit;
    std::string expected;
  };
  // Replacing one byte at 1 in abc by XYZ gives aXYZc, so the new part may be longer than the old.
  // A null pointer appends nothing even with length 5, and location 3 is valid for deleting
  // because it is the end and the length is 0.
  const Case cases[] = {
      {"append text", [](CFMutableData& d) { d.Append("de"); }, "abcde"},
      {"append nothing", [](CFMutableData& d) { d.Append(""); d.Append(nullptr, 5); }, "abc"},
      {"append bytes", [](CFMutableData& d) { d.Append("xyz", 2); }, "abcxy"},
      {"replace", [](CFMutableData& d) { d.Replace(1, 1, "XYZ", 3); }, "aXYZc"},
      {"replace with nothing", [](CFMutableData& d) { d.Replace(0, 2, nullptr, 0); }, "c"},
      {"delete", [](CFMutableData& d) { d.Delete(0, 2); }, "c"},
      {"delete at the end", [](CFMutableData& d) { d.Delete(3, 0); }, "abc"},
  };
  const CFData source(MemoryBlock(std::string("abc")));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row edits its own copy, and the check after the loop shows that the source was not
    // touched.
    CFMutableData data(&source);
    c.edit(data);
    EXPECT_EQ(data.Data()->ToString(), c.expected);
  }
  EXPECT_EQ(source.Data()->ToString(), "abc");
  CFMutableData copy(&source);
  // With three bytes, (2, 2) would end at 4, and (4, 0) starts past the end, unlike the valid (3,
  // 0). A negative location or length is refused as well.
  for (auto outside : {std::pair{-1, 1}, std::pair{2, 2}, std::pair{4, 0}, std::pair{0, -1}}) {
    EXPECT_THROW(copy.Delete(outside.first, outside.second), OutOfBoundsException);
    EXPECT_THROW(copy.Replace(outside.first, outside.second, "x", 1), OutOfBoundsException);
  }

  CFMutableData fresh;
  EXPECT_FALSE(fresh.IsNULL());
  fresh.Append("x");
  EXPECT_EQ(fresh.Length(), 1);
  // A null source gives a new buffer that can be edited. Below, a null reference with two
  // arguments gives an empty wrapper, where even Delete(5, 5) does nothing and raises nothing.
  EXPECT_FALSE(CFMutableData(nullptr).IsNULL());
  CFMutableData none(nullptr, false);
  none.Append("x");
  none.Delete(5, 5);
  EXPECT_EQ(none.Length(), 0);
}

TEST(CFDate, MomentsCompareAndSubtract) {
  // From 1 January 1904 to 1 January 2001 there are 35430 days of 86400 seconds.
  EXPECT_EQ(CFDate::AbsoluteTimeIntervalSince1904(), 3061152000.0);
  EXPECT_GT(CFDate::CurrentAbsoluteTime(), 0.0);
  // The last argument is the offset from GMT in hours. Two o'clock at offset 2 is midnight GMT on
  // 1 January 2001, the zero point of the count.
  EXPECT_EQ(CFDate(Date(2001, 1, 1, 2, 0, 0, 2.0)).AbsoluteTime(), 0.0);

  // Both describe the same moment, 14:00 at offset 2 and 12:00 at offset 0, so they must compare
  // as equal although their fields differ.
  CFDate berlin(Date(2024, 5, 1, 14, 0, 0, 2.0)), utc(Date(2024, 5, 1, 12, 0, 0, 0.0));
  CFDate later(utc.AbsoluteTime() + 60);
  EXPECT_EQ(berlin.Operator_Compare(&utc), 0);
  EXPECT_EQ(berlin.Operator_Subtract(&utc), 0.0);
  EXPECT_EQ(later.Operator_Subtract(&utc), 60.0);
  EXPECT_EQ(utc.Operator_Compare(&later), -1);
  EXPECT_EQ(later.Operator_Compare(&utc), 1);
  EXPECT_EQ(later.Operator_Compare(&later), 0);
  // A date comes after nothing, which gives an order. A difference to nothing has no value, so
  // subtracting raises.
  EXPECT_EQ(later.Operator_Compare(nullptr), 1);
  EXPECT_THROW(later.Operator_Subtract(nullptr), NilObjectException);

  const double now = CFDate::CurrentAbsoluteTime();
  CFDate present;
  // The clock moves on between the two readings, so five seconds of tolerance are allowed.
  EXPECT_NEAR(present.AbsoluteTime(), now, 5.0);
  EXPECT_EQ(utc.DateValue()->Compare(Date(2024, 5, 1, 12, 0, 0, 0.0)), 0);

  CFDate empty(nullptr, false);
  EXPECT_EQ(empty.DateValue(), nullptr);
  // Nothing equals nothing when comparing, but asking an empty wrapper for its time raises, since
  // no number could stand for a missing date.
  EXPECT_EQ(empty.Operator_Compare(nullptr), 0);
  EXPECT_THROW(empty.AbsoluteTime(), NilObjectException);
  EXPECT_THROW(utc.Operator_Subtract(&empty), NilObjectException);
}

TEST(CFBoolean, SharedWrappersAndOrder) {
  // Compares pointers: Get hands out one shared wrapper for each value, whether asked by a bool or
  // by the system's reference.
  EXPECT_EQ(CFBoolean::Get(true), CFBoolean::GetTrue());
  EXPECT_EQ(CFBoolean::Get(true), CFBoolean::Get(kCFBooleanTrue));
  EXPECT_NE(CFBoolean::Get(false), CFBoolean::GetTrue());
  EXPECT_TRUE(CFBoolean::GetTrue()->BooleanValue());
  EXPECT_FALSE(CFBoolean::GetFalse()->BooleanValue());
  EXPECT_EQ(CFBoolean::GetTrue()->Handle(), kCFBooleanTrue);

  CFBoolean own(true);
  // A wrapper made directly is a new object, but it holds the same system constant.
  EXPECT_EQ(own.Handle(), kCFBooleanTrue);
  struct Case {
    bool value;
    bool other;
    std::int64_t expected;
  };
  for (const Case& c : {Case{true, false, 1}, Case{false, true, -1}, Case{true, true, 0}, Case{false, false, 0}}) {
    EXPECT_EQ(CFBoolean::Get(c.value)->Operator_Compare(c.other), c.expected);
    EXPECT_EQ(CFBoolean::Get(c.value)->Operator_Compare(CFBoolean::Get(c.other).get()), c.expected);
  }
  // False is still greater than nothing, so a null pointer is not treated as false.
  EXPECT_EQ(CFBoolean::GetFalse()->Operator_Compare(static_cast<const CFBoolean*>(nullptr)), 1);
  EXPECT_FALSE(CFBoolean(nullptr, false).BooleanValue());
}

TEST(CFNull, StandsForTheSystemsNullObject) {
  CFNull made;
  // Here IsNULL is true although the wrapper holds a reference: it means the system's null object,
  // and Handle gives that object and not nullptr.
  EXPECT_TRUE(made.IsNULL());
  EXPECT_EQ(made.Reference(), kCFNull);
  CFNull wrapped(kCFNull, false);
  EXPECT_EQ(wrapped.Reference(), kCFNull);
  EXPECT_EQ(wrapped.Handle(), kCFNull);
}

TEST(CoreFoundation, StringReferencesAndStructures) {
  CFString text("Grüße");
  // The count is taken before both readings, to show below that neither keeps or gives up a
  // reference.
  const CFIndex held = text.RefCount();
  EXPECT_EQ(NotRetainedStringValue(text.Handle()), "Grüße");
  EXPECT_EQ(RetainedStringValue(text.Handle()), "Grüße");
  EXPECT_EQ(text.RefCount(), held);
  EXPECT_EQ(NotRetainedStringValue(nullptr), "");
  EXPECT_EQ(RetainedStringValue(nullptr), "");
  EXPECT_EQ(NotRetainedStringValue(CFString("").Handle()), "");
  EXPECT_EQ(NotRetainedStringValue(CFString(std::string("cut\0off", 7)).Handle()), "cut");
  CFNumber number{Variant(5)};
  try {
    NotRetainedStringValue(number.Handle());
    ADD_FAILURE() << "nothing raised";
  } catch (const TypeMismatchException& e) {
    // The message starts with the reference as a hexadecimal address, which changes from run to
    // run, so its beginning and its end are checked separately.
    EXPECT_EQ(e.Message().rfind("CFTypeRef &h", 0), 0u);
    EXPECT_NE(e.Message().find(" has unexpected type CFNumber."), std::string::npos) << e.Message();
  }
  EXPECT_THROW(RetainedStringValue(number.Handle()), TypeMismatchException);
  // The refused readings have not changed the count either.
  EXPECT_EQ(number.RefCount(), 1);

  const CFRange range = CFRangeMake(3, 4);
  EXPECT_EQ(range.location, 3);
  EXPECT_EQ(range.length, 4);
  // Gives the address of the wrapper object itself, not the reference it holds.
  EXPECT_EQ(CFTypeRefMake(&number), static_cast<const void*>(&number));

  CoreFoundation::CFSocketNativeHandle handle{0x01020304};
  // The four bytes of the descriptor come lowest first with true and highest first with false.
  EXPECT_EQ(handle.StringValue(true), std::string("\x04\x03\x02\x01", 4));
  EXPECT_EQ(handle.StringValue(false), std::string("\x01\x02\x03\x04", 4));
  CoreFoundation::CFSocketNativeHandle read;
  read.StringValue(false, std::string("\x01\x02\x03\x04", 4));
  EXPECT_EQ(read.descriptor, 0x01020304);
  // Reverses the four bytes in place, so 01020304 becomes 04030201.
  read.EndianSwap();
  EXPECT_EQ(read.descriptor, 0x04030201);
}

TEST(CFAttributedString, TextWithAndWithoutAttributes) {
  CFAttributedString text("Grüße");
  // Counts characters and not bytes: in UTF-8 this text takes seven.
  EXPECT_EQ(text.Length(), 5);
  EXPECT_EQ(text.GetString(), "Grüße");
  CFAttributedString empty(nullptr, false);
  EXPECT_EQ(empty.GetString(), "");
  EXPECT_EQ(empty.Length(), 0);
  // Without an object the value is null and not an empty text, although GetString answers an empty
  // one.
  EXPECT_TRUE(empty.VariantValue().IsNull());
  EXPECT_EQ(CFAttributedString("").GetString(), "");

  // The first list holds the keys and the second the values, matched by position.
  auto attributes = std::make_shared<CFDictionary>(std::vector<std::shared_ptr<CFType>>{std::make_shared<CFString>("Weight")},
                                                   std::vector<std::shared_ptr<CFType>>{std::make_shared<CFString>("bold")});
  CFAttributedString styled("abc", attributes);
  const CFIndex before = styled.RefCount();
  EXPECT_EQ(styled.GetString(), "abc");
  // Reading the text must leave no extra reference on the attributed string.
  EXPECT_EQ(styled.RefCount(), before);
  EXPECT_EQ(styled.Length(), 3);
  // The cast selects the constructor that copies another dictionary. With none given, the text has
  // to survive without attributes.
  auto none = std::make_shared<CFDictionary>(static_cast<const CFDictionary*>(nullptr));
  EXPECT_EQ(CFAttributedString("abc", none).GetString(), "abc");
}

}  // namespace
