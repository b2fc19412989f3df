/*
 * Checks the regular expression wrapper through its public members: a pattern and options are set
 * on an object, then a search or replacement runs and its result is compared with expected text or
 * byte offsets. A search that finds nothing gives a null match, while bad input and abandoned
 * searches raise an exception. Most tests use a new object for each case, but those on repeated
 * searches and changed settings keep one object, because what it carries from call to call is what
 * they check.
 */
#include "platform/framework/regex/RegEx.h"

#include "platform/framework/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

// Each call builds its own object, so no option or search position leaks between cases. The
// returned match is read after that object is gone and so must not depend on it.
std::shared_ptr<RegExMatch> firstMatch(const std::string& pattern, const std::string& target,
                                   const std::function<void(RegExOptions&)>& configure = {}) {
  RegEx regex;
  regex.SearchPattern = pattern;
  if (configure) configure(regex.Options);
  return regex.Search(target);
}

TEST(RegEx, OptionsChangeWhatMatches) {
  const struct {
    const char* name;
    const char* pattern;
    const char* target;
    // Left empty, it keeps the default options, because firstMatch calls it only when it is set.
    std::function<void(RegExOptions&)> configure;
    const char* expected;  // nullptr: no match
  } cases[] = {
      {"case ignored by default", "abc", "xABCx", {}, "ABC"},
      {"case sensitive", "abc", "xABCx", [](RegExOptions& o) { o.CaseSensitive = true; }, nullptr},
      {"case ignored beyond ASCII", "\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89", {}, "\xC3\x89T\xC3\x89"},
      {"greedy by default", "<.*>", "<a><b>", {}, "<a><b>"},
      {"not greedy", "<.*>", "<a><b>", [](RegExOptions& o) { o.Greedy = false; }, "<a>"},
      {"dot stops at line ends", "a.b", "a\nb", {}, nullptr},
      {"dot matches all", "a.b", "a\nb", [](RegExOptions& o) { o.DotMatchAll = true; }, "a\nb"},
      {"anchors at lines by default", "^b$", "a\nb\nc", {}, "b"},
      {"target as one line", "^b$", "a\nb\nc", [](RegExOptions& o) { o.TreatTargetAsOneLine = true; }, nullptr},
      {"empty match counts", "x*", "abc", {}, ""},
      {"empty match refused", "x*", "abc", [](RegExOptions& o) { o.MatchEmpty = false; }, nullptr},
      {"inline options win", "(?-i)abc", "ABC", {}, nullptr},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    auto match = firstMatch(test.pattern, test.target, test.configure);
    // Null means no match, which differs from an empty match: x* on "abc" succeeds at offset 0
    // with the text "".
    if (test.expected == nullptr) {
      EXPECT_EQ(match, nullptr);
    } else {
      ASSERT_NE(match, nullptr);
      EXPECT_EQ(match->SubExpressionString(0), test.expected);
    }
  }
}

TEST(RegEx, SubExpressionsWithPerlSyntaxAndByteOffsets) {
  // The branch reset (?|...) numbers the groups of both alternatives from 2, so "B" and "4" land
  // in the same groups as " " and "232". Groups 2 and 3 therefore hold separator and number in
  // either notation.
  const std::string version = R"((?mi-Us)^([\d.]+)(?|([dab])(\d+)|( )\((\d+)\))?$)";
  const struct {
    std::string pattern;
    std::string target;
    std::vector<std::string> groups;
    // Offsets count bytes, not characters: in "x\xC3\xA9b" the b starts at 3, because the accented
    // letter takes two bytes. A group that took no part has the start -1 and empty text.
    std::vector<int> starts;
  } cases[] = {
      {version, "1.2B4", {"1.2B4", "1.2", "B", "4"}, {0, 0, 3, 4}},
      {version, "junk\n1.3.4 (232)", {"1.3.4 (232)", "1.3.4", " ", "232"}, {5, 5, 10, 12}},
      {version, "1.2", {"1.2", "1.2", "", ""}, {0, 0, -1, -1}},
      {R"(\A([^\r\n]*)\R([\s\S]*)\z)", "first\r\nrest\nmore\n", {"first\r\nrest\nmore\n", "first", "rest\nmore\n"}, {0, 0, 7}},
      {"\xC3\xA9(b)", "x\xC3\xA9" "b", {"\xC3\xA9" "b", "b"}, {1, 3}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.target);
    RegEx regex;
    regex.SearchPattern = test.pattern;
    auto match = regex.Search(test.target);
    ASSERT_NE(match, nullptr);
    // The count includes group 0, the whole match, and also trailing groups that matched nothing:
    // "1.2" still reports four.
    ASSERT_EQ(match->SubExpressionCount(), static_cast<int>(test.groups.size()));
    for (int i = 0; i < match->SubExpressionCount(); ++i) {
      EXPECT_EQ(match->SubExpressionString(i), test.groups[i]);
      EXPECT_EQ(match->SubExpressionStartB(i), test.starts[i]);
    }
    EXPECT_THROW(match->SubExpressionString(match->SubExpressionCount()), OutOfBoundsException);
  }
  EXPECT_EQ(firstMatch(R"(\A([^\r\n]*)\R([\s\S]*)\z)", "no line break"), nullptr);
}

TEST(RegEx, SearchGoesOnAfterEachMatchIncludingEmptyOnes) {
  RegEx regex;
  regex.SearchPattern = "a*";
  std::vector<std::pair<int, std::string>> found;
  // Search without arguments goes on in the same target. After the empty match at 0 it must move
  // forward or the loop would never end; it then finds "aa" at 1 and empty matches at 3, before
  // the c, and at 4, the end.
  for (auto match = regex.Search("baac"); match != nullptr; match = regex.Search())
    found.emplace_back(match->SubExpressionStartB(0), match->SubExpressionString(0));
  EXPECT_EQ(found, (std::vector<std::pair<int, std::string>>{{0, ""}, {1, "aa"}, {3, ""}, {4, ""}}));

  regex.SearchPattern = "\\d";
  // Starting at 2 passes over the 1, and a start beyond the end of the target gives no match.
  EXPECT_EQ(regex.Search("a1b2", 2)->SubExpressionString(0), "2");
  EXPECT_EQ(regex.Search("a1", 9), nullptr);
}

TEST(RegEx, ReplacesFirstOrAllMatches) {
  const struct {
    const char* pattern;
    // Both $n and \n insert a group, \0 the whole match, and a doubled backslash a single one. A
    // group that took no part inserts nothing, so "[\2]" gives "[]" for the a and "[b]" for the b.
    const char* replacement;
    bool all;
    bool dotAll;
    const char* target;
    const char* expected;
  } cases[] = {
      {"o", "0", false, false, "foo boo", "f0o boo"},
      {"o", "0", true, false, "foo boo", "f00 b00"},
      {"(\\w+)@(\\w+)", "$2 at \\1 \\\\ \\0", true, false, "me@host", "host at me \\ me@host"},
      {"<.*?>", "", true, true, "<p>a<br\n/>b</p>", "ab"},
      {"x*", "-", true, false, "abc", "-a-b-c-"},
      {"(a)|(b)", "[\\2]", true, false, "ab", "[][b]"},
      {"z", "y", true, false, "none", "none"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.pattern);
    RegEx regex;
    regex.SearchPattern = test.pattern;
    regex.ReplacementPattern = test.replacement;
    regex.Options.ReplaceAllMatches = test.all;
    regex.Options.DotMatchAll = test.dotAll;
    EXPECT_EQ(regex.Replace(test.target), test.expected);
  }
}

TEST(RegEx, ChangedPatternOrOptionsTakeEffect) {
  RegEx regex;
  regex.SearchPattern = "a";
  EXPECT_NE(regex.Search("A"), nullptr);
  // The pattern text stays the same here, so anything kept from the first search must be renewed
  // for a change of options too.
  regex.Options.CaseSensitive = true;
  EXPECT_EQ(regex.Search("A"), nullptr);
  regex.SearchPattern = "A";
  EXPECT_NE(regex.Search("A"), nullptr);
}

TEST(RegEx, RaisesOnBadPatternsTargetsAndRunawaySearches) {
  EXPECT_THROW(firstMatch("(unclosed", "x"), RegExException);
  EXPECT_THROW(firstMatch("a{2,1}", "x"), RegExException);
  EXPECT_THROW(firstMatch("a", "\xFF\xFE" "a"), RegExException);
  auto started = std::chrono::steady_clock::now();
  // Nested repeats can split forty a's in about 2^39 ways before the "!" rules out a match. Giving
  // up must raise, so that callers can tell it from a null result, and must happen within the time
  // limit below.
  EXPECT_THROW(firstMatch("(a+)+$", std::string(40, 'a') + "!"), RegExException);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

}  // namespace
