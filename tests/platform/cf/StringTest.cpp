/*
 * Checks CFString creation, conversion, comparison, searching and in-place editing, mostly by
 * turning results back into UTF-8 with text and comparing them with literals. Lengths, locations
 * and ranges count UTF-16 units while C buffers count bytes, so the expected numbers differ for
 * the same text. Comparison cases sit in a table run by one parameterized test; the other tests
 * each build their own strings. Calls that cannot succeed are expected to return null, false or
 * kCFNotFound, or to leave the string unchanged.
 */
#include "tests/platform/cf/Owned.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using cftest::own;
using cftest::string;
using cftest::text;

TEST(CFString, MadeFromBytesInTheirEncoding) {
  auto latin = own(CFStringCreateWithCString(nullptr, "caf\xe9", kCFStringEncodingISOLatin1));
  EXPECT_EQ(text(latin.get()), "café");
  EXPECT_EQ(CFStringGetLength(latin.get()), 4);
  auto utf8 = string("café €");
  // Six UTF-16 units, although the same text takes 3 + 2 + 1 + 3 = 9 bytes in UTF-8.
  EXPECT_EQ(CFStringGetLength(utf8.get()), 6);
  // In UTF-8 the byte e9 opens a three-byte sequence, and the string ends right after it, so
  // nothing is created.
  EXPECT_EQ(CFStringCreateWithCString(nullptr, "caf\xe9", kCFStringEncodingUTF8), nullptr);
  EXPECT_EQ(CFStringCreateWithCString(nullptr, "abc", 0x7777), nullptr);
  EXPECT_EQ(CFStringCreateWithCString(nullptr, nullptr, kCFStringEncodingUTF8), nullptr);
}

TEST(CFString, CStringsNeedRoomForTheTerminatingZero) {
  auto word = string("€uro");
  CFIndex size = CFStringGetMaximumSizeForEncoding(CFStringGetLength(word.get()), kCFStringEncodingUTF8);
  // Three bytes for each of the 4 units: a worst case that leaves out the terminating zero. The
  // text itself needs only 6.
  EXPECT_EQ(size, 12);
  std::vector<char> exact(7);  // three bytes for the euro sign, three letters, the zero
  EXPECT_TRUE(CFStringGetCString(word.get(), exact.data(), 7, kCFStringEncodingUTF8));
  EXPECT_EQ(std::string(exact.data()), "€uro");
  // Six bytes hold the text but not its zero, so the call fails. The next one has the room but
  // fails because ASCII has no euro sign.
  EXPECT_FALSE(CFStringGetCString(word.get(), exact.data(), 6, kCFStringEncodingUTF8));
  EXPECT_FALSE(CFStringGetCString(word.get(), exact.data(), 7, kCFStringEncodingASCII));
  std::vector<char> latin(8);
  EXPECT_TRUE(CFStringGetCString(string("é").get(), latin.data(), 8, kCFStringEncodingISOLatin1));
  EXPECT_EQ(std::string(latin.data()), "\xe9");
  EXPECT_EQ(CFStringGetMaximumSizeForEncoding(-1, kCFStringEncodingUTF8), kCFNotFound);
  // Three times this length overflows CFIndex, so the answer is kCFNotFound instead of a wrapped
  // number.
  EXPECT_EQ(CFStringGetMaximumSizeForEncoding(LONG_MAX / 2, kCFStringEncodingUTF8), kCFNotFound);
}

struct Comparison {
  const char* left;
  const char* right;
  CFStringCompareFlags options;
  CFComparisonResult expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Comparison. Without it a failing case would be printed as raw bytes.
void PrintTo(const Comparison& c, std::ostream* out) { *out << c.left << " / " << c.right << " " << c.options; }

class CFStringCompareTest : public testing::TestWithParam<Comparison> {};

TEST_P(CFStringCompareTest, OrdersAsTheOptionsSay) {
  const Comparison& c = GetParam();
  EXPECT_EQ(CFStringCompare(string(c.left).get(), string(c.right).get(), c.options), c.expected)
      << c.left << " / " << c.right << " options " << c.options;
}

// Without options the code units decide: 'a' (0x61) sorts after 'A' (0x41), "file10" before
// "file9" because '1' is less than '9', and a plain e (0x65) before é (0xE9). Numerically 10 is
// greater than 9, and nonliteral comparison treats e plus a combining accent as equal to the
// single é.
INSTANTIATE_TEST_SUITE_P(Table, CFStringCompareTest,
                         testing::Values(Comparison{"abc", "abc", 0, kCFCompareEqualTo},
                                         Comparison{"abc", "ABC", 0, kCFCompareGreaterThan},
                                         Comparison{"abc", "ABC", kCFCompareCaseInsensitive, kCFCompareEqualTo},
                                         Comparison{"abc", "abd", kCFCompareCaseInsensitive, kCFCompareLessThan},
                                         Comparison{"file10", "file9", 0, kCFCompareLessThan},
                                         Comparison{"file10", "file9", kCFCompareNumerically, kCFCompareGreaterThan},
                                         Comparison{"e\xcc\x81", "\xc3\xa9", 0, kCFCompareLessThan},
                                         Comparison{"e\xcc\x81", "\xc3\xa9", kCFCompareNonliteral,
                                                    kCFCompareEqualTo}));

TEST(CFString, FindsWithinARange) {
  auto haystack = string("one two one two");
  auto needle = string("TWO");
  CFRange found{-1, -1};
  EXPECT_FALSE(CFStringFindWithOptions(haystack.get(), needle.get(), CFRange{0, 15}, 0, &found));
  ASSERT_TRUE(CFStringFindWithOptions(haystack.get(), needle.get(), CFRange{0, 15}, kCFCompareCaseInsensitive, &found));
  EXPECT_EQ(found.location, 4);
  EXPECT_EQ(found.length, 3);
  // The range covers units 5 to 14 and so starts inside the "two" at 4, leaving the one at 12. The
  // location counts from the start of the string, not of the range.
  ASSERT_TRUE(CFStringFindWithOptions(haystack.get(), needle.get(), CFRange{5, 10}, kCFCompareCaseInsensitive, &found));
  EXPECT_EQ(found.location, 12);
  // Searching backwards over the whole string reports the last match, 12, instead of 4.
  ASSERT_TRUE(CFStringFindWithOptions(haystack.get(), needle.get(), CFRange{0, 15},
                                      kCFCompareCaseInsensitive | kCFCompareBackwards, &found));
  EXPECT_EQ(found.location, 12);
}

std::vector<std::pair<unsigned long, unsigned long>> ranges(CFArrayRef found) {
  std::vector<std::pair<unsigned long, unsigned long>> result;
  for (CFIndex i = 0; i < CFArrayGetCount(found); ++i) {
    // Each element is an Objective-C object asked for its rangeValue, not a pointer to a CFRange.
    // The local struct describes the two-word reply, and decltype lets the unnamed type be passed
    // to send.
    struct {
      unsigned long location, length;
    } r = objc::send<decltype(r), "rangeValue">(cftest::object(CFArrayGetValueAtIndex(found, i)));
    result.emplace_back(r.location, r.length);
  }
  return result;
}

TEST(CFString, ArrayOfFindResultsHoldsEveryOccurrence) {
  auto haystack = string("aaaa-aa");
  auto found = own(CFStringCreateArrayWithFindResults(nullptr, haystack.get(), string("aa").get(), CFRange{0, 7}, 0));
  ASSERT_NE(found, nullptr);
  using Pairs = std::vector<std::pair<unsigned long, unsigned long>>;
  // Matches do not overlap: after 0 the search resumes at 2, so no match is listed at 1.
  EXPECT_EQ(ranges(found.get()), (Pairs{{0, 2}, {2, 2}, {5, 2}}));
  // Units 1 to 4 are "aaa-". The match at 1 leaves a single a, too short for another.
  auto within = own(CFStringCreateArrayWithFindResults(nullptr, haystack.get(), string("aa").get(), CFRange{1, 4}, 0));
  EXPECT_EQ(ranges(within.get()), (Pairs{{1, 2}}));
  // No match gives null, not an empty array.
  EXPECT_EQ(CFStringCreateArrayWithFindResults(nullptr, haystack.get(), string("b").get(), CFRange{0, 7}, 0), nullptr);
}

TEST(CFMutableString, ChangesInPlace) {
  // The 0 sets no maximum length, so the later insertions may grow the string.
  auto value = own(CFStringCreateMutableCopy(nullptr, 0, string(" \t Müller\n ").get()));
  CFStringTrimWhitespace(value.get());
  EXPECT_EQ(text(value.get()), "Müller");
  CFStringUppercase(value.get(), CFLocaleGetSystem());
  EXPECT_EQ(text(value.get()), "MÜLLER");
  CFStringLowercase(value.get(), nullptr);
  EXPECT_EQ(text(value.get()), "müller");
  CFStringInsert(value.get(), 0, string("frau ").get());
  CFStringAppend(value.get(), string("!").get());
  EXPECT_EQ(text(value.get()), "frau müller!");
  // The index 99 lies beyond the 12 characters, and the insertion is ignored.
  CFStringInsert(value.get(), 99, string("x").get());
  EXPECT_EQ(text(value.get()), "frau müller!");
}

TEST(CFMutableString, TrimRemovesEveryRepetitionAtBothEnds) {
  // Two copies of "xy" go from each end. The one inside stays, and so does the space, since only
  // the given string is trimmed.
  auto value = own(CFStringCreateMutableCopy(nullptr, 0, string("xyxyaxyb xyxy").get()));
  CFStringTrim(value.get(), string("xy").get());
  EXPECT_EQ(text(value.get()), "axyb ");
}

TEST(CFMutableString, NormalizesToEachForm) {
  const std::string composed = "\xc3\xa9";     // é
  const std::string decomposed = "e\xcc\x81";  // e + combining acute
  auto value = own(CFStringCreateMutable(nullptr, 0));
  CFStringAppend(value.get(), string(composed).get());
  CFStringNormalize(value.get(), kCFStringNormalizationFormD);
  EXPECT_EQ(text(value.get()), decomposed);
  CFStringNormalize(value.get(), kCFStringNormalizationFormC);
  EXPECT_EQ(text(value.get()), composed);
  // The ligature has only a compatibility mapping, so it takes form KC to split it; form C would
  // keep it.
  auto ligature = own(CFStringCreateMutableCopy(nullptr, 0, string("\xef\xac\x81").get()));  // fi ligature
  CFStringNormalize(ligature.get(), kCFStringNormalizationFormKC);
  EXPECT_EQ(text(ligature.get()), "fi");
}

TEST(CFMutableString, ImmutableStringsAreLeftAlone) {
  auto fixed = string("fixed");
  // The cast changes only the static type. The object is still immutable, and both calls below
  // must leave its text as it is.
  auto asMutable = reinterpret_cast<CFMutableStringRef>(const_cast<CFOpaqueString*>(fixed.get()));
  CFStringAppend(asMutable, string("!").get());
  CFStringTrimWhitespace(asMutable);
  EXPECT_EQ(text(fixed.get()), "fixed");
}

}  // namespace
