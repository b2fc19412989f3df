#include "common/ArrayExtensions.h"
#include "common/GuXMLExtensions.h"
#include "common/RegExExtensions.h"
#include "common/StringLib.h"
#include "common/TextExtensions.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/framework/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(StringLib, StringMD5IsUpperCaseHexOfTheUTF8Bytes) {
  const struct {
    const char* text;
    const char* key;
  } cases[] = {
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {"The quick brown fox jumps over the lazy dog", "9E107D9D372BB6826BD81D3542A419D6"},
  };
  for (const auto& c : cases) EXPECT_EQ(StringLib::StringMD5(c.text), c.key) << c.text;
  std::string accented = StringLib::StringMD5("https://example.com/f\u00e9ed");
  EXPECT_TRUE(RegExExtensions::MatchWhole(accented, "[0-9A-F]{32}")) << accented;
  EXPECT_NE(StringLib::StringMD5("ABC"), StringLib::StringMD5("abc"));
}

TEST(StringLib, IntegerValueAndRemoveAll) {
  const struct {
    const char* text;
    std::int64_t value;
  } cases[] = {{"12.9", 12}, {"-3.7", -3}, {"", 0}, {"abc", 0}, {" ", 0}, {"42 apples", 42},
               {"1e300", INT64_MAX}, {"-1e300", INT64_MIN}};
  for (const auto& c : cases) EXPECT_EQ(StringLib::IntegerValue(c.text), c.value) << c.text;
  EXPECT_EQ(StringLib::RemoveAll("a\nB\nc", "\n"), "aBc");
  EXPECT_EQ(StringLib::RemoveAll("Mail, mail, MAIL!", "mail"), ", , !");
}

TEST(RegExExtensions, ReplaceAllRegExAcrossLines) {
  EXPECT_EQ(RegExExtensions::ReplaceAllRegEx("a1b22c", "[0-9]+", "#"), "a#b#c");
  EXPECT_EQ(RegExExtensions::ReplaceAllRegEx("one\ntwo", "^t", "T"), "one\ntwo");  // anchors only at the ends
  EXPECT_EQ(RegExExtensions::ReplaceAllRegEx("A<b\nc>D", "<.*>", ""), "AD");      // dot takes line ends
  EXPECT_EQ(RegExExtensions::ReplaceAllRegEx("Hello", "HELLO", "bye"), "bye");
  EXPECT_EQ(RegExExtensions::ReplaceAllRegEx("nothing", "x+", "y"), "nothing");
  EXPECT_THROW(RegExExtensions::ReplaceAllRegEx("text", "(", ""), RegExException);
}

TEST(RegExExtensions, RemoveTagsMakesPlainText) {
  const struct {
    const char* markup;
    const char* plain;
  } cases[] = {
      {"a<br>b<br/>c<br />d<BR>e<Br />f", "a\nb\nc\nd\ne\nf"},
      {"  <b> word </b>  ", "word"},
      {"<p class=\"x\">one</p>\n<p>two</p>", "one\ntwo"},
      {"x<a\nhref='y'>link</a>", "xlink"},
      {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
      {"a <b", "a <b"},
      {"<!-- hidden <b> --> shown", "shown"},
      {"Tom &amp; Jerry &lt;3 &#233;&#x20AC; &unknown; &", "Tom & Jerry <3 \u00e9\u20ac &unknown; &"},
      {"\t\n<p>one</p>\r\n", "one"},
      {"\xff <i>x</i> ", "\uFFFD x"},  // invalid UTF-8 is trimmed as text with its bytes replaced
  };
  for (const auto& c : cases) EXPECT_EQ(RegExExtensions::RemoveTags(c.markup), c.plain) << c.markup;
}

// Tags are what these two expressions find, one pass after the other.
TEST(RegExExtensions, RemoveTagsRemovesWhatTheTagExpressionsMatch) {
  const std::string alphabet = "<>!-/?bBrRa x\n\t";
  std::mt19937 random(44);
  for (int round = 0; round < 20000; ++round) {
    std::string markup(random() % 24, ' ');
    for (char& c : markup) c = alphabet[random() % alphabet.size()];
    std::string lines = RegExExtensions::ReplaceAllRegEx(markup, R"(<br\s*/?>)", "\n");
    std::string expected = Trim(RegExExtensions::ReplaceAllRegEx(lines, R"(<!--.*?-->|<[a-z/!?][^<>]*>)", ""));
    ASSERT_EQ(RegExExtensions::RemoveTags(markup), expected) << markup;
  }
}

TEST(RegExExtensions, RemoveTagsOfAnUnclosedCommentBeforeManyEndsKeepsTheText) {
  EXPECT_EQ(RegExExtensions::RemoveTags("a<!--" + std::string(5000000, '>') + "b"), "a" + std::string(4999999, '>') + "b");
  std::string repeated;
  for (int i = 0; i < 100000; ++i) repeated += "<!--x>";
  EXPECT_EQ(RegExExtensions::RemoveTags(repeated + "end"), "end");
}

TEST(TextExtensions, URLEncodeEscapesEverythingButUnreservedCharacters) {
  const struct {
    const char* text;
    const char* encoded;
  } cases[] = {
      {"a b&c", "a%20b%26c"},
      {"100%", "100%25"},
      {"(x)\\", "%28x%29%5C"},
      {"line1\nline2\r\nline3\rend", "line1%0D%0Aline2%0D%0Aline3%0D%0Aend"},
      {"caf\u00e9", "caf%C3%A9"},
      {"tab\there", "tab%09here"},
      {"keep-_.~AZaz09", "keep-_.~AZaz09"},
      {"!\"#$'*+,/:;<=>?@[]^`{|}", "%21%22%23%24%27%2A%2B%2C%2F%3A%3B%3C%3D%3E%3F%40%5B%5D%5E%60%7B%7C%7D"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextExtensions::URLEncode(c.text), c.encoded) << c.text;
}

TEST(ArrayExtensions, ContainsIgnoresCase) {
  std::vector<std::string> list = {"Gullrake", "Other"};
  EXPECT_TRUE(ArrayExtensions::Contains(list, "gullRAKE"));
  EXPECT_FALSE(ArrayExtensions::Contains(list, "Gull"));
  EXPECT_FALSE(ArrayExtensions::Contains({}, ""));
}

TEST(GuXMLExtensions, ChildrenOfEveryKindInOrder) {
  XmlDocument document;
  document.LoadXml("<rss><item>a</item>x<!--note--><item/>text</rss>");
  auto children = GuXMLExtensions::Children(document.DocumentElement());
  std::vector<std::string> names;
  for (const auto& child : children) names.push_back(child->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"item", "#text", "#comment", "item", "#text"}));
  EXPECT_TRUE(GuXMLExtensions::Children(children[3]).empty());
  EXPECT_THROW(GuXMLExtensions::Children(nullptr), NilObjectException);
}

}  // namespace
