/*
 * Checks a dictionary whose text keys are told apart by letter case. Such a key is stored as the
 * hexadecimal of its bytes in the dictionary's encoding, while numbers, booleans and the empty
 * text are stored unchanged; the Raw members work on that stored form and the others on the
 * original key. Further tests cover bulk assignment, copies and conversion, the difference of two
 * dictionaries, and key searches by text and by pattern.
 */
#include "native/core/DictionaryCaseSensitive.h"

#include "platform/framework/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using NativeSubclass::DictionaryCaseSensitive;

// Keys that are not text show as "<other>", which keeps them visible in the expected lists.
std::vector<std::string> texts(const std::vector<Variant>& values) {
  return DictionaryCaseSensitive::VariantArrayToStringArray(values, "<other>");
}

// Gives each key its position as value, so a lookup tells which of several clashing keys was kept.
std::shared_ptr<DictionaryCaseSensitive> dictionaryOf(const std::vector<Variant>& keys) {
  auto dictionary = std::make_shared<DictionaryCaseSensitive>();
  std::vector<Variant> values;
  for (std::size_t i = 0; i < keys.size(); ++i) values.emplace_back(static_cast<int>(i));
  dictionary->AssignArrays(keys, values);
  return dictionary;
}

TEST(DictionaryCaseSensitive, KeysThatDifferInLetterCaseAreSeparateEntries) {
  DictionaryCaseSensitive dictionary;
  dictionary.Value("a", 1);
  EXPECT_FALSE(dictionary.HasKey("A"));
  // A missing key gives the default in Lookup but raises in Value and Remove.
  EXPECT_EQ(dictionary.Lookup("A", "none").StringValue(), "none");
  EXPECT_THROW(dictionary.Value("A"), KeyNotFoundException);
  EXPECT_THROW(dictionary.Remove("A"), KeyNotFoundException);

  dictionary.Value("A", 2);
  dictionary.ValueStringKey("é", 3);
  dictionary.Value("É", 4);
  EXPECT_EQ(dictionary.Count(), 4);
  EXPECT_EQ(dictionary.Value("a").IntegerValue(), 1);
  EXPECT_EQ(dictionary.ValueStringKey("A").IntegerValue(), 2);
  EXPECT_EQ(dictionary.Value("é").IntegerValue(), 3);
  EXPECT_EQ(dictionary.LookupStringKey("É", 0).IntegerValue(), 4);
  EXPECT_EQ(texts(dictionary.Keys()), (std::vector<std::string>{"a", "A", "é", "É"}));
  // In UTF-8 "é" is the bytes C3 A9 and "É" is C3 89. The hexadecimal forms of a letter and its
  // capital differ, so the entries stay apart even though stored forms are compared without regard
  // to case.
  EXPECT_EQ(texts(dictionary.RawKeys()), (std::vector<std::string>{"61", "41", "C3A9", "C389"}));
  EXPECT_EQ(dictionary.RawValue("41").IntegerValue(), 2);
  EXPECT_EQ(dictionary.RawValue("c3a9").IntegerValue(), 3) << "stored forms compare in any letter case";

  dictionary.RemoveStringKey("A");
  dictionary.Remove("é");
  EXPECT_TRUE(dictionary.HasKeyStringKey("a"));
  EXPECT_TRUE(dictionary.HasKey("É"));
  EXPECT_EQ(dictionary.Count(), 2);
}

TEST(DictionaryCaseSensitive, KeysThatAreNotTextOrAreEmptyAreStoredAsTheyAre) {
  DictionaryCaseSensitive dictionary;
  dictionary.Value(5, "five");
  dictionary.Value("", "empty");
  dictionary.Value(true, "true");
  EXPECT_EQ(dictionary.RawKey(0).Type(), Variant::TypeInt32);
  EXPECT_EQ(dictionary.Key(0).IntegerValue(), 5);
  EXPECT_EQ(dictionary.RawKey(1).StringValue(), "");
  EXPECT_EQ(dictionary.Key(1).Type(), Variant::TypeString);
  EXPECT_EQ(dictionary.Value(5.0).StringValue(), "five") << "numbers keep the base's rules";
  // Entries without text give an empty string, so positions still match the keys: 5, the empty
  // text and true.
  EXPECT_EQ(dictionary.KeysAsStringArray(), (std::vector<std::string>{"", "", ""}));
  EXPECT_THROW(dictionary.Key(3), OutOfBoundsException);
  EXPECT_THROW(dictionary.RawKey(-1), OutOfBoundsException);
}

TEST(DictionaryCaseSensitive, TheEncodingDecidesTheStoredFormAndTravelsWithCopies) {
  // ISO Latin 1 writes "é" as the single byte E9, UTF-8 as two, so the stored form shows which
  // encoding a copy uses. A clone that lost the encoding would show C3A9.
  auto latin = std::make_shared<DictionaryCaseSensitive>(TextEncoding::ISOLatin1);
  latin->Value("é", 1);
  latin->Value(7, 2);
  EXPECT_EQ(texts(latin->RawKeys()), (std::vector<std::string>{"E9", "<other>"}));
  EXPECT_EQ(texts(latin->Keys()), (std::vector<std::string>{"é", "<other>"}));
  EXPECT_EQ(texts(latin->Clone()->RawKeys()), (std::vector<std::string>{"E9", "<other>"}));
  EXPECT_EQ(texts(latin->ItemsNotIn(std::make_shared<Dictionary>())->RawKeys()), (std::vector<std::string>{"E9", "<other>"}));

  DictionaryCaseSensitive utf8(latin);
  EXPECT_EQ(texts(utf8.RawKeys()), (std::vector<std::string>{"C3A9", "<other>"}))
      << "a source in another encoding is re-encoded, not copied byte for byte";
  EXPECT_EQ(utf8.Value("é").IntegerValue(), 1);
}

TEST(DictionaryCaseSensitive, AssignsFromArraysPairsAndDictionaries) {
  DictionaryCaseSensitive dictionary;
  dictionary.Value("kept", 0);
  // "kept", "x" and "X" make three entries here; 5 and "y" below bring the count to 5.
  dictionary.AssignArrays(std::vector<std::string>{"x", "X", "x"}, {1, 2, 3});
  EXPECT_EQ(dictionary.Value("x").IntegerValue(), 3) << "a repeated key ends with the later value";
  dictionary.AssignArrays(std::vector<Variant>{5, "y"}, {"five", "why"});
  EXPECT_EQ(dictionary.Count(), 5);

  try {
    // The sizes are compared before a key is stored, so the failed call leaves nothing behind.
    dictionary.AssignArrays(std::vector<std::string>{"p", "q", "r"}, {1, 2});
    ADD_FAILURE() << "no error";
  } catch (const RuntimeException& e) {
    EXPECT_EQ(e.Message(), "The key and value arrays must be of the same size.");
  }
  EXPECT_EQ(dictionary.Count(), 5);
  EXPECT_FALSE(dictionary.HasKey("p"));

  // Pairs are stored one by one: "z" goes in before the nil pair raises, and "w" is not reached.
  // Unlike the array form, a failed call can leave part of its input in the dictionary.
  EXPECT_THROW(dictionary.AssignPairs({std::make_shared<Pair>("z", 1), nullptr, std::make_shared<Pair>("w", 1)}),
               NilObjectException);
  EXPECT_TRUE(dictionary.HasKey("z"));
  EXPECT_FALSE(dictionary.HasKey("w"));

  auto plain = std::make_shared<Dictionary>();
  plain->Value("Plain", 1);
  dictionary.AssignDictionary(plain);
  EXPECT_TRUE(dictionary.HasKey("Plain"));
  EXPECT_FALSE(dictionary.HasKey("plain"));
  EXPECT_THROW(dictionary.AssignDictionary(nullptr), NilObjectException);
  EXPECT_THROW(DictionaryCaseSensitive(nullptr), NilObjectException);
}

TEST(DictionaryCaseSensitive, ConvertsToAnOrdinaryDictionaryWhereCasesFallTogether) {
  auto dictionary = dictionaryOf({"A", "b", "a"});
  // "A" has the value 0, "b" 1 and "a" 2. The ordinary dictionary ignores case, so "a" falls on
  // the entry of "A" and replaces 0 with 2.
  auto plain = dictionary->CloneAsDictionary();
  EXPECT_EQ(plain->Count(), 2);
  EXPECT_EQ(plain->Value("a").IntegerValue(), 2) << "the later key in order wins";

  auto clone = dictionary->Clone();
  clone->Value("c", 9);
  EXPECT_EQ(clone->Count(), 4);
  EXPECT_EQ(dictionary->Count(), 3);
  EXPECT_EQ(clone->Value("a").IntegerValue(), 2);
}

TEST(DictionaryCaseSensitive, ItemsNotInAsksTheOtherDictionaryByItsOwnRules) {
  auto dictionary = dictionaryOf({"A", "a", "b"});
  auto plain = std::make_shared<Dictionary>();
  plain->Value("a", 0);
  // The plain dictionary holds "a" but answers for "A" as well, so "b" alone is left. The
  // case-sensitive one below does not know "A", which therefore stays too.
  EXPECT_EQ(texts(dictionary->ItemsNotIn(plain)->Keys()), (std::vector<std::string>{"b"}));
  EXPECT_EQ(texts(dictionary->ItemsNotIn(dictionaryOf({"a"}))->Keys()), (std::vector<std::string>{"A", "b"}));
  EXPECT_EQ(dictionary->ItemsNotIn(dictionaryOf({"a"}))->Value("A").IntegerValue(), 0);
  EXPECT_THROW(dictionary->ItemsNotIn(nullptr), NilObjectException);
  // With no keys to ask about, the argument is not used, so nil passes here although it raised
  // above.
  EXPECT_EQ(DictionaryCaseSensitive().ItemsNotIn(nullptr)->Count(), 0);
}

TEST(DictionaryCaseSensitive, SearchesCompareWholeCharacters) {
  auto dictionary = dictionaryOf({"Abc", 5, "İstanbul", "kilo", "Straße", "café", "日本語"});
  using Search = std::vector<Variant> (DictionaryCaseSensitive::*)(const std::string&) const;
  struct Case {
    const char* name;
    Search search;
    std::string text;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"StartsWith", &DictionaryCaseSensitive::KeysThatStartWith, "ab", {"Abc"}},
      {"StartsWithB", &DictionaryCaseSensitive::KeysThatStartWithB, "ab", {}},
      {"StartsWithB", &DictionaryCaseSensitive::KeysThatStartWithB, "Ab", {"Abc"}},
      {"ContainB", &DictionaryCaseSensitive::KeysThatContainB, "bc", {"Abc"}},
      {"Contain", &DictionaryCaseSensitive::KeysThatContain, "BC", {"Abc"}},
      {"Contain", &DictionaryCaseSensitive::KeysThatContain, "SSE", {}},
      // A lower-case letter shorter in bytes than its capital: a cut by bytes would miss these.
      {"StartsWith", &DictionaryCaseSensitive::KeysThatStartWith, "ist", {"İstanbul"}},
      {"StartsWith", &DictionaryCaseSensitive::KeysThatStartWith, "\u212Ail", {"kilo"}},
      {"EndsWith", &DictionaryCaseSensitive::KeysThatEndWith, "É", {"café"}},
      {"EndsWith", &DictionaryCaseSensitive::KeysThatEndWith, "E", {"Straße"}},
      {"EndsWith", &DictionaryCaseSensitive::KeysThatEndWith, "語", {"日本語"}},
      {"EndsWith", &DictionaryCaseSensitive::KeysThatEndWith, "BUL", {"İstanbul"}},
      {"EndsWithB", &DictionaryCaseSensitive::KeysThatEndWithB, "É", {}},
      {"EndsWithB", &DictionaryCaseSensitive::KeysThatEndWithB, "ße", {"Straße"}},
      {"EndsWith", &DictionaryCaseSensitive::KeysThatEndWith, "a longer text than any key", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(texts(((*dictionary).*c.search)(c.text)), c.expected) << c.name << " " << c.text;

  for (Search search : {&DictionaryCaseSensitive::KeysThatContain, &DictionaryCaseSensitive::KeysThatContainB,
                        &DictionaryCaseSensitive::KeysThatStartWith, &DictionaryCaseSensitive::KeysThatStartWithB,
                        &DictionaryCaseSensitive::KeysThatEndWith, &DictionaryCaseSensitive::KeysThatEndWithB}) {
    EXPECT_EQ(((*dictionary).*search)("").size(), 7u) << "an empty text answers every key, 5 included";
    EXPECT_TRUE((DictionaryCaseSensitive().*search)("a").empty());
  }
}

TEST(DictionaryCaseSensitive, MatchesPatternsWithOrWithoutLetterCase) {
  auto dictionary = dictionaryOf({"Feed-1", "feed-2", 3, "other"});
  // The first flag asks for exact letter case, so false finds "Feed-1" too. The key 3 does not
  // match this pattern, but the empty pattern below answers it along with the rest.
  EXPECT_EQ(texts(dictionary->KeysThatMatchRegEx("^feed-\\d$", false, true, true)),
            (std::vector<std::string>{"Feed-1", "feed-2"}));
  EXPECT_EQ(texts(dictionary->KeysThatMatchRegEx("^feed-\\d$", true, true, true)), (std::vector<std::string>{"feed-2"}));
  EXPECT_EQ(dictionary->KeysThatMatchRegEx("", true, true, true).size(), 4u);
  EXPECT_THROW(dictionary->KeysThatMatchRegEx("(unclosed", true, true, true), RegExException);
}

TEST(DictionaryCaseSensitive, DebugKeysShowsLineEndsVisibly) {
  auto dictionary = dictionaryOf({"\nx", "a\r\nb", 2});
  // Line ends inside a key appear as a backslash and a letter, while a real line break separates
  // keys. The key 2 has no text to show, so the result ends right after the second break.
  EXPECT_EQ(dictionary->DebugKeys(), "\\nx\na\\r\\nb\n");
}

}  // namespace
