/*
 * Exercises the NSString wrapper against the native Foundation strings it holds, from creation and
 * number readings to comparing, searching, cutting, replacing and normalising. Every test opens an
 * autorelease pool first, so native objects released later have a pool to wait in. Input mostly
 * enters as UTF-8 through text() and comes back as std::string through StringValue(), while
 * empty() supplies a wrapper whose native pointer is null, for the nil paths. Positions and ranges
 * count UTF-16 units, not bytes.
 */
#include "native/foundation/NSString.h"

#include "native/foundation/FoundationWrappers.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSCharacterSet.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "tests/native/core/Retains.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using Cocoa::NSString;
using native_test::retainCount;

// The constructor behind this raises on bytes that are not valid UTF-8, so escapes in the literals
// must form complete sequences.
std::shared_ptr<NSString> text(const std::string& value) { return std::make_shared<NSString>(value); }
// A wrapper that holds no string.
std::shared_ptr<NSString> empty() { return std::make_shared<NSString>(nullptr, false); }

// The option values are bits and may be combined with |, so caseInsensitive | backwards is 5.
constexpr std::uint32_t caseInsensitive = 1;
constexpr std::uint32_t backwards = 4;
// All 32 bits set: what a text search answers on a miss. A search for a character set answers a
// 64-bit range instead and has a different value for a miss.
constexpr std::uint32_t notFound = 4294967295U;

TEST(NSString, EveryCreationPathHoldsTheText) {
  objc::AutoreleasePool pool;
  // The explicit length keeps the embedded zero bytes; without it the string would end after "h".
  // The pairs 68 00 and E9 00 are h and é in little-endian UTF-16.
  const std::string utf16le("h\0\xE9\0", 4);
  struct Case {
    const char* path;
    std::function<std::shared_ptr<NSString>()> make;
    std::string expected;
  };
  // The lambdas put off each creation until the loop runs, so a failure is reported under the name
  // of its path.
  const Case cases[] = {
      {"from text", [] { return std::make_shared<NSString>(std::string("Grüße")); }, "Grüße"},
      {"empty", [] { return std::make_shared<NSString>(); }, ""},
      {"from a wrapper", [] { return std::make_shared<NSString>(std::make_shared<NSString>(std::string("copy"))); }, "copy"},
      {"bytes read as UTF-16", [&] { return std::make_shared<NSString>(utf16le, NSString::NSUTF16LittleEndianStringEncoding); },
       "hé"},
      {"bytes read as Latin-1", [] { return std::make_shared<NSString>(std::string("\xE9t\xE9"), NSString::NSISOLatin1StringEncoding); },
       "été"},
      {"factory", [] { return NSString::CreateWithString(std::string("made")); }, "made"},
      {"factory from a wrapper", [] { return NSString::CreateWithString(std::make_shared<NSString>(std::string("w"))); }, "w"},
      {"empty factory", [] { return NSString::Create(); }, ""},
  };
  for (const Case& c : cases) {
    const auto made = c.make();
    // A fatal check, because the lines below dereference the wrapper.
    ASSERT_NE(made, nullptr) << c.path;
    EXPECT_NE(made->Id(), nullptr) << c.path;
    EXPECT_EQ(made->StringValue(), c.expected) << c.path;
    // A string wrapper turns into a text variant, not into an object variant holding the wrapper.
    EXPECT_EQ(made->VariantValue().Type(), Variant::TypeString) << c.path;
    EXPECT_EQ(made->VariantValue().StringValue(), c.expected) << c.path;
  }
}

// FF and FE never occur in UTF-8. The constructor raises on such text, while the factory still
// answers a wrapper; what that wrapper contains is left open here.
TEST(NSString, TextWithoutAnEncodingIsRefusedOnlyByTheConstructor) {
  objc::AutoreleasePool pool;
  const std::string broken("ab\xFF\xFE");
  try {
    NSString refused(broken);
    // Reached only if the constructor returned. An exception of another type passes the handler
    // below and fails the test as well.
    FAIL() << "no error";
  } catch (const UnsupportedFormatException& e) {
    EXPECT_EQ(e.Message(), "Unable to convert string with nil encoding.");
  }
  EXPECT_NE(NSString::CreateWithString(broken), nullptr);
}

// With an encoding named, unreadable bytes do not raise: the wrapper exists but its native pointer
// is null. It then reads as "" and compares equal to an absent string, so callers have to look at
// Id() to notice.
TEST(NSString, BytesThatDoNotReadLeaveAWrapperOfNil) {
  objc::AutoreleasePool pool;
  NSString unreadable(std::string("\xFF\xFE\xFD"), NSString::NSUTF8StringEncoding);
  EXPECT_EQ(unreadable.Id(), nullptr);
  EXPECT_EQ(unreadable.StringValue(), "");
  EXPECT_EQ(unreadable.Operator_Compare(nullptr), 0);
}

TEST(NSString, ReadingsAsNumbersAndBooleans) {
  objc::AutoreleasePool pool;
  NSString tenth(std::string("0.1"));
  EXPECT_EQ(tenth.DoubleValue(), 0.1);
  // The single reading passes through a float: 0.1F widened back to double is about 0.10000000149,
  // which is why it must differ from 0.1.
  EXPECT_EQ(tenth.SingleValue(), static_cast<double>(0.1F));
  EXPECT_NE(tenth.SingleValue(), 0.1);
  struct Case {
    const char* text;
    bool boolean;
    std::int64_t integer;
  };
  // "YES" is true although its integer reading is 0, and "-7" is true because it is not zero.
  // 9000000000 exceeds the 32-bit maximum of 2147483647, so both integer readings have to be 64
  // bits wide.
  const Case cases[] = {{"YES", true, 0}, {"no", false, 0}, {"42", true, 42}, {"-7", true, -7}, {"0", false, 0},
                        {"9000000000", true, 9000000000}, {"", false, 0}};
  for (const Case& c : cases) {
    // Within this loop the local name hides the helper function text().
    NSString text{std::string(c.text)};
    EXPECT_EQ(text.BooleanValue(), c.boolean) << c.text;
    EXPECT_EQ(text.Int64Value(), c.integer) << c.text;
    EXPECT_EQ(text.IntegerValue(), c.integer) << c.text;
  }
}

TEST(NSString, EncodingsAndByteCounts) {
  objc::AutoreleasePool pool;
  NSString text(std::string("aé€"));
  // One byte for a, two for é and three for €, six in all.
  EXPECT_EQ(text.LenB(NSString::NSUTF8StringEncoding), 6U);
  // The maximum is an upper bound worked out for the length, so only "at least 6" can be expected.
  EXPECT_GE(text.MaxLenB(NSString::NSUTF8StringEncoding), 6U);
  EXPECT_TRUE(text.CanBeConverted(NSString::NSUTF8StringEncoding));
  EXPECT_FALSE(text.CanBeConverted(NSString::NSASCIIStringEncoding));
  EXPECT_TRUE(NSString(std::string("plain")).CanBeConverted(NSString::NSASCIIStringEncoding));

  const auto encodings = NSString::AvailableStringEncodings();
  EXPECT_FALSE(encodings.empty());
  EXPECT_EQ(std::count(encodings.begin(), encodings.end(), NSString::NSUTF8StringEncoding), 1);
  // Foundation ends its native list of encodings with a zero; that terminator must not come
  // through as an entry.
  EXPECT_EQ(std::count(encodings.begin(), encodings.end(), 0), 0);
  EXPECT_FALSE(NSString::LocalizedNameOfStringEncoding(NSString::NSUTF8StringEncoding).empty());
  // GNUstep declares these answers 4 bytes wide: read wider, they were caught by the type check.
  for (const char* value : {"plain", "a\xC3\xA9\xE2\x82\xAC"}) {
    // Braces are needed: with parentheses this line would declare a function taking a std::string
    // named value.
    NSString sample{std::string(value)};
    for (auto encoding : {sample.FastestEncoding(), sample.SmallestEncoding()}) {
      // An answer with stray upper bytes would match no entry of the list, so finding it exactly
      // once also checks its width.
      EXPECT_EQ(std::count(encodings.begin(), encodings.end(), encoding), 1) << value << ": " << encoding;
      EXPECT_TRUE(sample.CanBeConverted(encoding)) << value << ": " << encoding;
    }
  }
}

TEST(NSString, ReadingTheTextLeavesTheRetainCount) {
  objc::AutoreleasePool pool;
  NSString text(std::string("counted"));
  const unsigned long before = retainCount(text.Id());
  // Repeating the reading makes a retain kept by each call add up to 50.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(text.StringValue(), "counted");
  EXPECT_EQ(retainCount(text.Id()), before);
}

TEST(NSString, PropertyListReadsTheText) {
  objc::AutoreleasePool pool;
  NSString plist(std::string("{ key = value; }"));
  ::id read = plist.PropertyList();
  ASSERT_NE(read, nullptr);
  // PropertyList hands back a bare native object, not a wrapper, so the value is fetched with a
  // direct message.
  EXPECT_EQ(objc::text(objc::send<::id, "objectForKey:">(read, objc::string("key"))), "value");
}

TEST(NSString, ComparisonsAnswerTheNativeOrder) {
  objc::AutoreleasePool pool;
  Cocoa::RegisterFoundationWrappers();
  using Member = std::function<std::int64_t(const NSString&, const std::shared_ptr<NSString>&)>;
  // The lambdas give the overloaded and differently named members one signature, so a single table
  // can drive them.
  const Member compare = [](const NSString& s, const std::shared_ptr<NSString>& o) { return s.Compare(o); };
  const Member folded = [](const NSString& s, const std::shared_ptr<NSString>& o) { return s.Compare(o, caseInsensitive); };
  // The range applies to the receiver only: units 1 and 2 of "xaby" are "ab", compared with the
  // whole of the other string.
  const Member ranged = [](const NSString& s, const std::shared_ptr<NSString>& o) {
    return s.Compare(o, 0, Cocoa::NSMakeRange(1, 2), nullptr);
  };
  const Member insensitive = [](const NSString& s, const std::shared_ptr<NSString>& o) { return s.CompareCaseInsensitive(o); };
  const Member localized = [](const NSString& s, const std::shared_ptr<NSString>& o) { return s.CompareLocalized(o); };
  const Member localizedFolded = [](const NSString& s, const std::shared_ptr<NSString>& o) {
    return s.CompareLocalizedCaseInsensitive(o);
  };
  const Member standard = [](const NSString& s, const std::shared_ptr<NSString>& o) { return s.CompareLocalizedStandard(o); };
  struct Case {
    const char* name;
    // A reference to one of the function objects above, which therefore have to be declared before
    // the table and outlive it.
    const Member& member;
    const char* left;
    const char* right;
    std::int64_t expected;
  };
  // Plain comparison goes by character value, so "A" (0x41) sorts before "a" (0x61). The standard
  // order reads digit runs as numbers: 2 comes before 10, although the character "2" sorts after
  // "1".
  const Case cases[] = {
      {"compare before", compare, "apple", "banana", -1},   {"compare after", compare, "b", "a", 1},
      {"compare same", compare, "same", "same", 0},         {"compare keeps case", compare, "A", "a", -1},
      {"options fold case", folded, "ABC", "abc", 0},       {"range of the receiver", ranged, "xaby", "ab", 0},
      {"case-insensitive", insensitive, "HeLLo", "hello", 0}, {"case-insensitive order", insensitive, "a", "B", -1},
      {"localized", localized, "a", "b", -1},               {"localized, case folded", localizedFolded, "same", "same", 0},
      {"localized, case folded, order", localizedFolded, "a", "b", -1},
      {"numbers by value", standard, "file2", "file10", -1}, {"standard folds case", standard, "File1", "file2", -1},
      {"standard same", standard, "x7", "x7", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.member(*text(c.left), text(c.right)), c.expected) << c.name;
}

TEST(NSString, PrefixSuffixAndEquality) {
  objc::AutoreleasePool pool;
  const auto s = text("prefix-suffix");
  EXPECT_TRUE(s->HasPrefix(text("pre")));
  EXPECT_FALSE(s->HasPrefix(text("suffix")));
  EXPECT_TRUE(s->HasSuffix(text("suffix")));
  EXPECT_FALSE(s->HasSuffix(text("pre")));
  EXPECT_TRUE(s->IsEqual(text("prefix-suffix")));
  EXPECT_FALSE(s->IsEqual(text("Prefix-suffix")));
  // Equality treats an absent string and a wrapper of nil as merely different; neither raises.
  EXPECT_FALSE(s->IsEqual(nullptr));
  EXPECT_FALSE(s->IsEqual(empty()));
}

TEST(NSString, ComparingWithNilSendsNothingAndFollowsTheReference) {
  objc::AutoreleasePool pool;
  // An empty string is still a value, so it differs from nil. Only "not 0" is checked, which
  // leaves the sign open.
  EXPECT_NE(text("")->Operator_Compare(nullptr), 0);
  EXPECT_NE(text("held")->Operator_Compare(empty()), 0);
  // A wrapper of nil and no wrapper at all count as the same thing.
  EXPECT_EQ(empty()->Operator_Compare(nullptr), 0);
  EXPECT_EQ(empty()->Operator_Compare(empty()), 0);
  EXPECT_EQ(text("a")->Operator_Compare(text("b")), -1);
  EXPECT_EQ(text("b")->Operator_Compare(text("b")), 0);
}

TEST(NSString, LengthsAndCharactersCountUtf16Units) {
  objc::AutoreleasePool pool;
  const auto s = text("a\xF0\x9F\x98\x80\xC3\xA9");  // a, an emoji (two units), é
  // One unit, two for the emoji and one for é make 4, while the UTF-8 text has 7 bytes.
  EXPECT_EQ(s->Length(), 4);
  EXPECT_EQ(s->Len(), 4U);
  // The native hash is an unsigned long; the wrapper keeps its low 32 bits.
  EXPECT_EQ(s->Hash(), static_cast<std::uint32_t>(objc::send<unsigned long, "hash">(s->Id())));
  EXPECT_EQ(s->Hash(), text("a\xF0\x9F\x98\x80\xC3\xA9")->Hash());
  struct Case {
    std::uint32_t index;
    std::string expected;
  };
  // Units 1 and 2 are the halves of the emoji. Char answers "" for a lone half, whereas Chars on
  // the same single unit below answers U+FFFD.
  for (const Case& c : {Case{0, "a"}, Case{1, ""}, Case{2, ""}, Case{3, "\xC3\xA9"}}) EXPECT_EQ(s->Char(c.index), c.expected) << c.index;
  EXPECT_EQ(s->Chars(Cocoa::NSMakeRange(1, 2)), "\xF0\x9F\x98\x80");
  EXPECT_EQ(s->Chars(Cocoa::NSMakeRange(0, 4)), "a\xF0\x9F\x98\x80\xC3\xA9");
  EXPECT_EQ(s->Chars(Cocoa::NSMakeRange(1, 1)), "\xEF\xBF\xBD");
  // A zero-length range is valid even between the two halves of a pair.
  EXPECT_EQ(s->Chars(Cocoa::NSMakeRange(2, 0)), "");
  EXPECT_EQ(empty()->Length(), 0);
  EXPECT_EQ(empty()->Chars(Cocoa::NSMakeRange(0, 0)), "");
}

// A substring that cuts a surrogate pair holds a lone surrogate: every reading of it gives U+FFFD
// in its place and nothing raises.
TEST(NSString, ALoneSurrogateReadsAsTheReplacementCharacter) {
  objc::AutoreleasePool pool;
  // The emoji takes units 0 and 1, so Left(1) ends with its high half and Mid(1) begins with its
  // low half.
  const auto party = text("\xF0\x9F\x8E\x89 party");
  // The UTF-8 form of U+FFFD.
  const std::string replacement = "\xEF\xBF\xBD";
  struct Case {
    const char* reading;
    std::function<std::string()> read;
    std::string expected;
  };
  const Case cases[] = {
      {"high half, StringValue", [&] { return party->Left(1)->StringValue(); }, replacement},
      {"high half, VariantValue", [&] { return party->Left(1)->VariantValue().StringValue(); }, replacement},
      {"high half, Description", [&] { return party->Left(1)->Description(); }, replacement},
      {"low half and more, StringValue", [&] { return party->Mid(std::uint32_t{1})->StringValue(); }, replacement + " party"},
      {"halves in an array, StringValues",
       [&] {
         // Each element is converted on its own, so the neighbouring halves do not join up again
         // into the emoji.
         const Cocoa::NSArray halves(std::vector<std::shared_ptr<Cocoa::NSObject>>{party->Left(1), party->Mid(std::uint32_t{1})});
         std::string joined;
         for (const std::string& value : halves.StringValues()) joined += value + "|";
         return joined;
       },
       replacement + "|" + replacement + " party|"},
      {"the pair itself", [&] { return party->Left(2)->StringValue(); }, "\xF0\x9F\x8E\x89"},
  };
  for (const Case& c : cases) {
    std::string read;
    // If the reading raises, read stays empty and the comparison below fails too.
    EXPECT_NO_THROW(read = c.read()) << c.reading;
    EXPECT_EQ(read, c.expected) << c.reading;
  }
}

TEST(NSString, SubstringsAreNewWrappers) {
  objc::AutoreleasePool pool;
  const auto s = text("substring");
  struct Case {
    const char* name;
    std::function<std::shared_ptr<NSString>()> take;
    const char* expected;
  };
  // "substring" has 9 units, so Left(9) takes all of it and Mid(9) starts exactly at the end,
  // which is allowed and gives "". The explicit std::uint32_t selects the form of Mid that takes a
  // start and runs to the end.
  const Case cases[] = {
      {"left", [&] { return s->Left(3); }, "sub"},
      {"left, whole", [&] { return s->Left(9); }, "substring"},
      {"mid range", [&] { return s->Mid(Cocoa::NSMakeRange(3, 3)); }, "str"},
      {"mid from", [&] { return s->Mid(std::uint32_t{3}); }, "string"},
      {"mid from the end", [&] { return s->Mid(std::uint32_t{9}); }, ""},
      {"trim", [&] { return text("  substring\n")->Trim(Cocoa::NSCharacterSet::WhitespaceAndNewlineCharacterSet()); }, "substring"},
      {"trim, nothing to trim", [&] { return s->Trim(Cocoa::NSCharacterSet::WhitespaceCharacterSet()); }, "substring"},
  };
  for (const Case& c : cases) {
    const auto part = c.take();
    ASSERT_NE(part, nullptr) << c.name;
    // This compares the pointers, not the text: a cut that changes nothing still gives a new
    // wrapper.
    EXPECT_NE(part, s) << c.name;
    EXPECT_EQ(part->StringValue(), c.expected) << c.name;
  }
  // Without a usable set the answer is a null pointer, not a wrapper of nil, so callers must check
  // it before use.
  EXPECT_EQ(s->Trim(nullptr), nullptr);
  EXPECT_EQ(s->Trim(std::make_shared<Cocoa::NSCharacterSet>(nullptr, false)), nullptr);
}

TEST(NSString, SubstringWrappersHoldOneRetainEach) {
  objc::AutoreleasePool pool;
  // Longer than GNUstep's tagged small strings, which have no retain count.
  const auto s = text("a string long enough to be retained");
  const unsigned long receiverBefore = retainCount(s->Id());
  {
    objc::AutoreleasePool inner;  // a GNUstep substring holds its receiver until the pool drains
    auto part = s->Mid(Cocoa::NSMakeRange(2, 20));
    ::id native = part->Id();
    // The raw pointer owns nothing, so both counts have to be read before the inner pool drains.
    const unsigned long held = retainCount(native);
    part.reset();
    // Dropping the wrapper gives back exactly the one retain it held.
    EXPECT_EQ(retainCount(native), held - 1);
  }
  EXPECT_EQ(retainCount(s->Id()), receiverBefore);
}

TEST(NSString, SearchesGivePositionsAndTheNotFoundValue) {
  objc::AutoreleasePool pool;
  const auto s = text("Find the needle, find");
  EXPECT_EQ(s->Instr("Find"), 0U);
  EXPECT_EQ(s->Instr("needle"), 9U);
  EXPECT_EQ(s->Instr("absent"), notFound);
  // The search is case-sensitive by default, so it passes over "Find" at 0 and stops at 17.
  EXPECT_EQ(s->Instr("find"), 17U);
  EXPECT_EQ(s->Instr("FIND", caseInsensitive), 0U);
  EXPECT_EQ(s->Instr("find", caseInsensitive | backwards), 17U);
  const auto digits = Cocoa::NSCharacterSet::DecimalDigitCharacterSet();
  const Cocoa::NSRange digit = text("ab12c3")->Instr(digits);
  EXPECT_EQ(digit.location, 2);
  // The match is a single character, not the whole run "12".
  EXPECT_EQ(digit.length, 1);
  EXPECT_EQ(text("ab12c3")->Instr(digits, backwards).location, 5);
  // The largest signed 64-bit number, Foundation's NSNotFound, comes through unchanged.
  EXPECT_EQ(static_cast<std::uint64_t>(text("abc")->Instr(digits).location), 0x7fffffffffffffffULL);
}

TEST(NSString, SplitKeepsEveryPart) {
  objc::AutoreleasePool pool;
  using Parts = std::vector<std::string>;
  // Neighbouring separators and one at the end each yield an empty part, so three commas give four
  // parts.
  EXPECT_EQ(text("a,,b,")->Split(","), (Parts{"a", "", "b", ""}));
  EXPECT_EQ(text("one")->Split(","), (Parts{"one"}));
  EXPECT_EQ(text("a--b")->Split("--"), (Parts{"a", "b"}));
  EXPECT_EQ(text("a b\tc")->Split(Cocoa::NSCharacterSet::WhitespaceCharacterSet()), (Parts{"a", "b", "c"}));
  // A set splits at every matching character, so two spaces leave an empty part between them.
  EXPECT_EQ(text("a  b")->Split(Cocoa::NSCharacterSet::WhitespaceCharacterSet()), (Parts{"a", "", "b"}));
  // The typed null pointer selects the overload for character sets. With no set the result has no
  // parts at all, not the whole text as one part.
  EXPECT_TRUE(text("a b")->Split(std::shared_ptr<Cocoa::NSCharacterSet>()).empty());
  EXPECT_TRUE(text("a b")->Split(std::make_shared<Cocoa::NSCharacterSet>(nullptr, false)).empty());
}

TEST(NSString, ReplacingAndJoining) {
  objc::AutoreleasePool pool;
  const auto s = text("a-b-a-b");
  EXPECT_EQ(s->ReplaceAll("a", "xy"), "xy-b-xy-b");
  EXPECT_EQ(s->ReplaceAll("z", "q"), "a-b-a-b");
  // The range covers units 2 to 6 of the receiver, so the "a" at 0 stays and only the one at 4 is
  // replaced.
  EXPECT_EQ(s->ReplaceAll("A", "c", caseInsensitive, Cocoa::NSMakeRange(2, 5)), "a-b-c-b");
  EXPECT_EQ(s->StringValue(), "a-b-a-b");

  const auto left = text("left");
  const auto right = text("right");
  const auto joined = left->Operator_Add(right);
  ASSERT_NE(joined, nullptr);
  EXPECT_NE(joined, left);
  EXPECT_EQ(joined->StringValue(), "leftright");
  EXPECT_EQ(left->StringValue(), "left");
  EXPECT_EQ(right->StringValue(), "right");
  // With nothing to add, the very same wrapper comes back instead of a copy, so the result is not
  // always a new object.
  EXPECT_EQ(left->Operator_Add(nullptr), left);
  EXPECT_EQ(left->Operator_Add(empty()), left);
}

TEST(NSString, NormalisationFormsAreAlwaysWrappers) {
  objc::AutoreleasePool pool;
  const auto precomposed = text("\xC3\xA9");  // é as one character
  const auto decomposed = text("e\xCC\x81");  // e and a combining acute accent
  const auto ligature = text("\xEF\xAC\x81");  // the fi ligature
  EXPECT_EQ(precomposed->decomposedStringWithCanonicalMapping()->StringValue(), "e\xCC\x81");
  EXPECT_EQ(decomposed->precomposedStringWithCanonicalMapping()->StringValue(), "\xC3\xA9");
  // The ligature has only a compatibility mapping, so the canonical form leaves it alone and the
  // compatibility forms turn it into "fi".
  EXPECT_EQ(ligature->decomposedStringWithCanonicalMapping()->StringValue(), "\xEF\xAC\x81");
  EXPECT_EQ(ligature->decomposedStringWithCompatibilityMapping()->StringValue(), "fi");
  EXPECT_EQ(ligature->precomposedStringWithCompatibilityMapping()->StringValue(), "fi");
  // For nil these members answer a wrapper of nil rather than a null pointer, so callers may chain
  // StringValue() directly.
  const auto none = empty()->precomposedStringWithCanonicalMapping();
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->Id(), nullptr);
  EXPECT_EQ(none->StringValue(), "");
}

}  // namespace
