/*
 * Checks text functions that work on UTF-8 strings, and the ASCII helpers beside them, by
 * comparing results with literal expectations. Positions count characters from one, while the
 * functions ending in B count bytes; searching and comparing fold case beyond ASCII unless a
 * binary comparison is asked for. The tests share no state, and most walk a table of cases. Those
 * whose results must not vary with the locale first skip when a locale is missing, then repeat
 * their table with a scoped locale for each user locale.
 */
#include "platform/framework/runtime/TextFunctions.h"

#include "platform/framework/runtime/AsciiCase.h"
#include "tests/support/UserLocales.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFunctions, PositionsCountCharactersFromOne) {
  // Three letters take two bytes, so 13 characters fill 16 bytes. "über" begins at character 7,
  // after the five letters of "Äpfel" and a space, and "Öl" at 12.
  const std::string text = "Äpfel über Öl";  // multi-byte characters before, inside and after the cut points
  EXPECT_EQ(Len(text), 13);
  EXPECT_EQ(LenB(text), 16);
  EXPECT_EQ(Mid(text, 1, 5), "Äpfel");
  EXPECT_EQ(Mid(text, 7, 4), "über");
  EXPECT_EQ(Mid(text, 12), "Öl");
  EXPECT_EQ(Mid(text, 20), "");
  // A start below one counts as one and does not use up length: two characters still come back. A
  // start past the end gives empty text.
  EXPECT_EQ(Mid(text, 0, 2), "Äp");
  EXPECT_EQ(Left(text, 1), "Ä");
  EXPECT_EQ(Left(text, 99), text);
  EXPECT_EQ(Left(text, 0), "");
  EXPECT_EQ(Right(text, 2), "Öl");
  EXPECT_EQ(Right(text, 99), text);
  // A negative count gives empty text, as a count of zero does for Left, while a count beyond the
  // length gives the whole text.
  EXPECT_EQ(Right(text, -1), "");
}

TEST(TextFunctions, InStrIgnoresCaseOfNonAsciiLettersAndInStrBDoesNot) {
  struct Case {
    std::int64_t start;
    const char* source;
    const char* find;
    std::int64_t expected;
  };
  // The start is a character position and the result counts from the beginning of the text, not
  // from the start: from 2, the small "äöü" is found at 5, as the capitals at 1 lie before the
  // start. Empty text is found at the start itself, even one past the end (4 in "abc"), and a
  // start beyond that finds nothing.
  const Case cases[] = {
      {1, "Straße nach München", "MÜNCHEN", 13},
      {1, "ÄÖÜ äöü", "äöü", 1},
      {2, "ÄÖÜ äöü", "äöü", 5},
      {1, "abc", "x", 0},
      {4, "abc", "", 4},
      {9, "abc", "a", 0},
      {1, "ΑΒΓ", "βγ", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(InStr(c.start, c.source, c.find), c.expected) << c.source << " / " << c.find;
  EXPECT_EQ(InStr("München", "chen"), 4);
  EXPECT_EQ(InStrB("München", "chen"), 5);  // byte position: ü takes two bytes
  EXPECT_EQ(InStrB("München", "CHEN"), 0);
  // From byte 6 just "c" is left, so there is no match; from byte 2 the second "abc" is reported
  // at 4, its place in the whole text.
  EXPECT_EQ(InStrB(6, "abcabc", "abc"), 0);
  EXPECT_EQ(InStrB(2, "abcabc", "abc"), 4);
}

TEST(TextFunctions, ComparisonsFoldCaseBeyondAscii) {
  EXPECT_EQ(StrComp("Ä", "ä"), 0);
  EXPECT_EQ(StrComp("ÉCOLE", "école"), 0);
  // A third argument of 0 compares bytes: both letters start with C3, then 84 is less than A4,
  // hence -1 where the folded comparison gives 0.
  EXPECT_EQ(StrComp("Ä", "ä", 0), -1);
  // Byte order would put "Banana" first, since B is 0x42 and a is 0x61; the folded order puts a
  // before b.
  EXPECT_EQ(StrComp("apple", "Banana"), -1);
  EXPECT_EQ(StrComp("b", "A"), 1);
  EXPECT_EQ(StrComp("ΟΔΟΣ", "οδος"), 0) << "a final sigma folds as a sigma";
  EXPECT_EQ(Uppercase("äöü ωπ ж"), "ÄÖÜ ΩΠ Ж");
  EXPECT_EQ(Lowercase("ÄÖÜ ΩΠ Ж"), "äöü ωπ ж");
}

// As StrComp(a, b) == 0 says: letters beyond ASCII fold too, also to ASCII ones, while what the
// collation passes over (a control character) or weighs alike still tells texts apart.
TEST(TextFunctions, SameTextIsAComparisonOfNothingButFoldedLetters) {
  // The Kelvin sign U+212A folds to an ASCII k. Folding neither expands ß to "SS" nor composes e
  // with a combining accent into é, so those pairs differ.
  const struct {
    const char *a, *b;
    bool same;
  } cases[] = {
      {"HTTP://", "http://", true}, {"http", "https", false},      {"ht\x01tp", "http", false},
      {"", "", true},               {"a", "", false},              {".TORRENT", ".torrent", true},
      {"\u212A", "k", true},        {"\u212Aelvin", "KELVIN", true}, {"ÉCOLE", "école", true},
      {"Ä", "A", false},            {"ΟΔΟΣ", "οδος", true},        {"Straße", "STRASSE", false},
      {"e\u0301", "\u00E9", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(SameText(c.a, c.b), c.same);
    // Sameness must not depend on the order of the arguments, and it must agree with StrComp
    // giving zero, so each pair is checked in three ways.
    EXPECT_EQ(SameText(c.b, c.a), c.same);
    EXPECT_EQ(StrComp(c.a, c.b) == 0, c.same);
  }
}

// Accented letters sort beside their base letter, not after "z" as their code points would; the
// order is the same in any locale.
TEST(TextFunctions, TextComparesInTheOrderOfTheUnicodeCollation) {
  // The text column is the collated result and the bytes column the binary one. An accent decides
  // only between otherwise equal letters: "ab" comes before "äb", yet "äc" comes after "ab"
  // because c against b weighs more. Digits compare as characters, so "10" comes before "9" in
  // both columns.
  const struct {
    const char *a, *b;
    int text, bytes;
  } cases[] = {
      {"Ärger", "zeta", -1, 1},   {"ärger", "Zeta", -1, 1}, {"École", "ecrire", -1, 1}, {"Øre", "Pit", -1, 1},
      {"ab", "äb", -1, -1},       {"äc", "ab", 1, 1},       {"Straße", "Strasse", 1, 1}, {"жук", "Яма", -1, 1},
      {"10", "9", -1, -1},        {"über", "ÜBER", 0, 1},   {"", "a", -1, -1},
  };
  if (const auto missing = testing_support::UnbuiltLocales()) GTEST_SKIP() << *missing;
  for (const std::string& locale : testing_support::UserLocales()) {
    const testing_support::ScopedLocale in(locale);
    for (const auto& c : cases) {
      EXPECT_EQ(StrComp(c.a, c.b), c.text) << c.a << " / " << c.b;
      // Swapping the arguments must negate the result, which a sort relies on; a zero stays zero.
      EXPECT_EQ(StrComp(c.b, c.a), -c.text) << c.b << " / " << c.a;
      EXPECT_EQ(StrComp(c.a, c.b, 0), c.bytes) << c.a << " / " << c.b;
    }
  }
}

// ASCII capitals become small in any locale; every other byte, each of UTF-8's among them, stays.
TEST(TextFunctions, AsciiLowerCaseChangesOnlyAsciiCapitals) {
  if (const auto missing = testing_support::UnbuiltLocales()) GTEST_SKIP() << *missing;
  // The characters @, [, ` and { stand directly beside the two letter ranges, so a bound that is
  // off by one shows up. The literals are split before B or b because a hex escape would otherwise
  // swallow those letters as further digits.
  const std::pair<const char*, const char*> cases[] = {
      {"HTTPS", "https"}, {"Ab@[`{Z", "ab@[`{z"}, {"\xc3\x84" "BC\xc3\x96", "\xc3\x84" "bc\xc3\x96"}, {"\xc4\xd6\xdc", "\xc4\xd6\xdc"},
      {"LINUX", "linux"}, {"", ""}};
  for (const std::string& locale : testing_support::UserLocales()) {
    const testing_support::ScopedLocale in(locale);
    for (const auto& [text, lowered] : cases) {
      EXPECT_EQ(ascii::lowered(text), lowered) << text;
      // The single-character helper must agree with the one for whole text at each byte. The empty
      // case runs the loop zero times.
      for (std::size_t i = 0; text[i] != 0; ++i) EXPECT_EQ(ascii::lower(text[i]), lowered[i]) << text;
    }
  }
}

// As small letters become capitals: i is I in Turkish too, and UTF-8's bytes (Latin-1's letters) stay.
TEST(TextFunctions, AsciiUpperCaseAndComparisonsOfCaseKeepToAscii) {
  if (const auto missing = testing_support::UnbuiltLocales()) GTEST_SKIP() << *missing;
  const std::pair<const char*, const char*> uppered[] = {
      {"https", "HTTPS"}, {"ab@[`{z", "AB@[`{Z"}, {"\xc3\xa4" "bc\xc3\xb6", "\xc3\xa4" "BC\xc3\xb6"}, {"\xe4\xf6\xfc", "\xe4\xf6\xfc"},
      {"linux", "LINUX"}, {"", ""}};
  // The last column tells whether a comes before b once case is folded. "abc" is before "ABCD" as
  // its prefix. "Z" is not before "_": folded to z it is 0x7A against 0x5F, whereas the capital,
  // 0x5A, would have come first.
  const struct {
    const char *a, *b;
    bool same, before;
  } compared[] = {
      {"Content-Disposition", "content-disposition", true, false}, {"LIN", "lin", true, false},
      {"\xc3\x84", "\xc3\xa4", false, true}, {"\xc4", "\xe4", false, true}, {"abc", "ABCD", false, true},
      {"B", "a", false, false}, {"Z", "_", false, false}, {"", "", true, false},
  };
  for (const std::string& locale : testing_support::UserLocales()) {
    const testing_support::ScopedLocale in(locale);
    for (const auto& [text, expected] : uppered) {
      EXPECT_EQ(ascii::uppered(text), expected) << text;
      for (std::size_t i = 0; text[i] != 0; ++i) EXPECT_EQ(ascii::upper(text[i]), expected[i]) << text;
    }
    for (const auto& c : compared) {
      EXPECT_EQ(ascii::same(c.a, c.b), c.same) << c.a << " / " << c.b;
      EXPECT_EQ(ascii::before(c.a, c.b), c.before) << c.a << " / " << c.b;
    }
  }
}

// The classes of ASCII's characters: no byte beyond it is a letter, a digit or a space in any locale.
TEST(TextFunctions, AsciiClassesHoldNoOtherBytes) {
  if (const auto missing = testing_support::UnbuiltLocales()) GTEST_SKIP() << *missing;
  for (const std::string& locale : testing_support::UserLocales()) {
    const testing_support::ScopedLocale in(locale);
    std::string upper, lower, digits, hex, spaces;
    // The counter is an int because a char cannot hold 256 and the loop would not end. Characters
    // are collected in code order, which is why the hex digits are expected as digits, capitals,
    // then small letters.
    for (int code = 0; code < 256; ++code) {
      const char c = static_cast<char>(code);
      if (ascii::isUpper(c)) upper += c;
      if (ascii::isLower(c)) lower += c;
      if (ascii::isDigit(c)) digits += c;
      if (ascii::isHexDigit(c)) hex += c;
      if (ascii::isSpace(c)) spaces += c;
      // The combined classes must equal the union of their parts for all 256 values, not just for
      // ASCII.
      EXPECT_EQ(ascii::isLetter(c), ascii::isUpper(c) || ascii::isLower(c)) << code;
      EXPECT_EQ(ascii::isAlnum(c), ascii::isLetter(c) || ascii::isDigit(c)) << code;
    }
    EXPECT_EQ(upper, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(lower, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(digits, "0123456789");
    EXPECT_EQ(hex, "0123456789ABCDEFabcdef");
    EXPECT_EQ(spaces, "\t\n\v\f\r ");
  }
}

TEST(TextFunctions, ReplaceMatchesWithoutRegardToCase) {
  EXPECT_EQ(Replace("Öl und öl", "ÖL", "Wasser"), "Wasser und öl");
  EXPECT_EQ(ReplaceAll("Öl und öl", "ÖL", "Wasser"), "Wasser und Wasser");
  // Replacement goes on after the inserted text, not inside it: three letters become six and the
  // call ends. An empty search text changes nothing.
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(Replace("abc", "z", "x"), "abc");
}

TEST(TextFunctions, FieldsSplitJoinAndCount) {
  // Neighbouring separators enclose an empty field, and the separator matches without regard to
  // case, so "1xX2" has three fields. An empty separator splits into characters rather than bytes;
  // empty text has no fields at all, not one empty field.
  EXPECT_EQ(Split("a,b,,c", ","), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(Split("1xX2", "x"), (std::vector<std::string>{"1", "", "2"}));
  EXPECT_EQ(Split("äöü", ""), (std::vector<std::string>{"ä", "ö", "ü"}));
  EXPECT_TRUE(Split("", ",").empty());
  EXPECT_EQ(Split("one two"), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(Join({"a", "b", "c"}, ", "), "a, b, c");
  EXPECT_EQ(Join({}, ","), "");
  // Fields count from one; a number outside the range gives empty text instead of raising.
  EXPECT_EQ(NthField("a;b;c", ";", 2), "b");
  EXPECT_EQ(NthField("a;b;c", ";", 4), "");
  EXPECT_EQ(NthField("a;b;c", ";", 0), "");
}

TEST(TextFunctions, TrimRemovesUnicodeWhiteSpaceAtTheEnds) {
  // The last character is a no-break space, C2 A0 in UTF-8. The space between x and y stays, as
  // trimming touches the ends alone.
  EXPECT_EQ(Trim(" \t\r\n x y \xC2\xA0"), "x y");
  EXPECT_EQ(LTrim("  x  "), "x  ");
  EXPECT_EQ(RTrim("  x  "), "  x");
  EXPECT_EQ(Trim("   "), "");
}

// Valid text is trimmed in place, other text through its code points: both give what LTrim and
// RTrim give.
TEST(TextFunctions, TrimOfValidAndInvalidTextAgreesWithLTrimAndRTrim) {
  const struct {
    std::string text;
    std::string trimmed;
  } cases[] = {
      {"", ""},
      {"\xE3\x80\x80\xE2\x80\xA8 a\xE3\x80\x80" "b \xE2\x80\xA9\xE3\x80\x80", "a\xE3\x80\x80" "b"},  // U+3000, U+2028/9
      {"\xE3\x80\x80\xC2\xA0\xE3\x80\x80", ""},
      {"\xC3\xA9 x \xE2\x82\xAC", "\xC3\xA9 x \xE2\x82\xAC"},  // letters of more than one byte at the ends
      {" \xFF x \xC3 ", "\xEF\xBF\xBD x \xEF\xBF\xBD"},     // invalid bytes become U+FFFD
      {std::string(" a\0b ", 5), std::string("a\0b", 3)},
  };
  // The last case is built with explicit lengths because it holds a null character, which must
  // neither end the text nor be trimmed as white space.
  for (const auto& c : cases) {
    EXPECT_EQ(Trim(c.text), c.trimmed) << c.text;
    EXPECT_EQ(Trim(c.text), LTrim(RTrim(c.text))) << c.text;
  }
}

TEST(TextFunctions, ValReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double expected;
  };
  // Reading stops at the first character that cannot continue the number: "1,000" gives 1 and
  // "12.9.1" gives 12.9. An exponent without digits is left out, so "2e" is 2. The prefixes &h and
  // &b read base 16 and base 2, and text without a number gives 0.
  const Case cases[] = {{"12abc", 12},    {"  -3.75 kg", -3.75}, {"+4", 4},     {"abc", 0},     {"", 0},
                        {".5", 0.5},      {"1e3x", 1000},        {"2e", 2},     {"&hFF", 255},  {"&b101", 5},
                        {"12.9.1", 12.9}, {"-", 0},              {"1,000", 1}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << c.text;
}

TEST(TextFunctions, StrWritesNumbersThatReadBack) {
  EXPECT_EQ(Str(3.0), "3");
  EXPECT_EQ(Str(0.1), "0.1");
  EXPECT_EQ(Str(-2.5), "-2.5");
  EXPECT_EQ(Str(1e20), "1e+20");
  // This is 2^53 + 1 with a minus sign, which a double cannot hold, so whole numbers must be
  // written without passing through one.
  EXPECT_EQ(Str(std::int64_t{-9007199254740993}), "-9007199254740993");
  // EXPECT_EQ asks for exactly the same double, also at the smallest and largest magnitudes, so
  // the text must carry enough digits.
  for (double value : {1.0 / 3.0, 123456.789, 5e-324, -1.7976931348623157e308}) EXPECT_EQ(Val(Str(value)), value);
}

TEST(TextFunctions, FormatFollowsThePattern) {
  struct Case {
    double value;
    const char* pattern;
    const char* expected;
  };
  // Halves round away from zero (2.5 to 3, -2.5 to -3), and a value that rounds to zero loses its
  // sign. Semicolons separate patterns for positive, negative and zero values; the negative one
  // receives the magnitude, so -3 with "(0)" gives "(3)". A percent sign multiplies by 100, and a
  // backslash makes the next character literal.
  const Case cases[] = {
      {7, "00", "07"},
      {123, "00", "123"},
      {2017, "0000", "2017"},
      {5, "0000", "0005"},
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {0, "#,##0.00", "0.00"},
      {-1234.5, "#,##0.00", "-1,234.50"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {0.9995, "-#.0", "1.0"},
      {-12.345, "-#.00", "-12.35"},
      {12.345, "-#.00", "12.35"},
      {512, "-#", "512"},
      {0.25, "0%", "25%"},
      {3, "+0", "+3"},
      {-3, "+0", "-3"},
      {-3, "0;(0)", "(3)"},
      {0, "0;(0);zero", "zero"},
      {42, "\\#0", "#42"},
      {1.5, "#.##", "1.5"},
      {-0.001, "0.00", "0.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(TextFunctions, ChrGivesTheCharacterOfACodePoint) {
  EXPECT_EQ(Chr(65), "A");
  EXPECT_EQ(Chr(0xE4), "ä");
  EXPECT_EQ(Chr(0x1F600), "\xF0\x9F\x98\x80");
  // Surrogates and numbers above 0x10FFFF are not characters, so they give empty text rather than
  // malformed UTF-8.
  EXPECT_EQ(Chr(0xD800), "");
  EXPECT_EQ(Chr(0x110000), "");
}

}  // namespace
