#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/Pair.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> keyTexts(const Dictionary& d) {
  std::vector<std::string> texts;
  for (const Variant& key : d.Keys()) texts.push_back(key.StringValue());
  return texts;
}

TEST(Dictionary, KeepsInsertionOrderThroughReplaceAndRemove) {
  Dictionary d;
  for (const char* key : {"zeta", "alpha", "mu", "beta"}) d.Value(key, key);
  d.Value("ALPHA", "replaced");  // same key: keeps its place and its first spelling
  d.Remove("mu");
  d.Value("mu", "again");  // comes back at the end
  EXPECT_EQ(keyTexts(d), (std::vector<std::string>{"zeta", "alpha", "beta", "mu"}));
  EXPECT_EQ(d.Value("alpha").StringValue(), "replaced");
  EXPECT_EQ(d.Key(3).StringValue(), "mu");
  EXPECT_EQ(d.Values().front().StringValue(), "zeta");
  EXPECT_EQ(d.Count(), 4);
  // Lookups after a removal still find the keys that moved up.
  EXPECT_EQ(d.Value("beta").StringValue(), "beta");
  EXPECT_THROW(d.Key(4), OutOfBoundsException);
  EXPECT_THROW(d.Key(-1), OutOfBoundsException);
}

TEST(Dictionary, TextKeysIgnoreCaseAlsoBeyondAscii) {
  Dictionary d;
  d.Value("Ärger", 1);
  d.Value("ΣΟΦΙΑ", 2);
  EXPECT_TRUE(d.HasKey("äRGER"));
  EXPECT_TRUE(d.HasKey("σοφια"));
  EXPECT_FALSE(d.HasKey("Arger"));
  EXPECT_EQ(d.Lookup("ärger", 0).IntegerValue(), 1);
  d.Remove("ÄRGER");
  EXPECT_EQ(d.Count(), 1);
}

// Letter case is ignored over whole words of eight bytes and their tails, for capitals only: the
// characters beside "A" and "Z" stay apart from those beside "a" and "z". Each pair is looked up
// in a small dictionary and in one past the size that has an index.
TEST(Dictionary, TextKeysIgnoreTheCaseOfLettersOnly) {
  const struct {
    std::string stored, asked;
    bool same;
  } cases[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", true},
      {"0D9B4F2A6C81E3570D9B4F2A6C81E357", "0d9b4f2a6c81e3570d9b4f2a6c81e357", true},
      {"12345678Z", "12345678z", true},
      {"@", "`", false},
      {"[", "{", false},
      {"12345678@", "12345678`", false},
      {"1234567[9", "1234567{9", false},
      {"Straße", "STRASSE", false},
      {"Ärger 12345678", "äRGER 12345678", true},
      {"key", "key ", false},
  };
  for (const auto& c : cases) {
    for (int filler : {0, 20}) {
      Dictionary d;
      for (int n = 0; n < filler; ++n) d.Value("filler" + std::to_string(n), n);
      d.Value(c.stored, "stored");
      EXPECT_EQ(d.HasKey(c.asked), c.same) << c.stored << " / " << c.asked << " among " << filler;
      d.Value(c.asked, "asked");
      EXPECT_EQ(d.Count(), filler + (c.same ? 1 : 2)) << c.stored << " / " << c.asked;
      EXPECT_EQ(d.Value(c.stored).StringValue(), c.same ? "asked" : "stored") << c.stored;
      EXPECT_EQ(d.Key(filler).StringValue(), c.stored);
    }
  }
}

TEST(Dictionary, NumbersByValueObjectsByIdentity) {
  Dictionary d;
  d.Value(5, "five");
  d.Value(5.0, "five again");
  d.Value(std::int64_t{5}, "five as Int64");
  d.Value("5", "text five");
  auto a = std::make_shared<Dictionary>(), b = std::make_shared<Dictionary>();
  d.Value(a, "a");
  d.Value(b, "b");
  d.Value(true, "yes");
  EXPECT_EQ(d.Count(), 5);
  EXPECT_EQ(d.Value(5).StringValue(), "five as Int64");
  EXPECT_EQ(d.Value("5").StringValue(), "text five");
  EXPECT_EQ(d.Value(a).StringValue(), "a");
  EXPECT_EQ(d.Value(b).StringValue(), "b");
  EXPECT_FALSE(d.HasKey(std::make_shared<Dictionary>()));
  EXPECT_FALSE(d.HasKey(1));  // true is not the number 1
}

TEST(Dictionary, AbsentKeysAndCopies) {
  Dictionary d;
  d.Value("k", "v");
  EXPECT_THROW(d.Value("missing"), KeyNotFoundException);
  EXPECT_THROW(d.Remove("missing"), KeyNotFoundException);
  EXPECT_EQ(d.Lookup("missing", "default").StringValue(), "default");

  auto copy = d.Clone();
  copy->Value("k", "changed");
  copy->Value("new", 1);
  EXPECT_EQ(d.Value("k").StringValue(), "v");
  EXPECT_EQ(d.Count(), 1);
  EXPECT_EQ(copy->Count(), 2);
  d.Clear();
  EXPECT_EQ(d.Count(), 0);
  EXPECT_FALSE(d.HasKey("k"));
}

// Grows past the size where lookups go through an index and shrinks below it again, checked
// against a list kept alongside at every step.
TEST(Dictionary, LargeAndSmallDictionariesAgreeWithAnOrderedList) {
  Dictionary d;
  std::vector<std::pair<std::string, int>> expected;
  auto check = [&] {
    ASSERT_EQ(d.Count(), static_cast<std::int64_t>(expected.size()));
    for (std::size_t at = 0; at < expected.size(); ++at) {
      EXPECT_EQ(d.Key(static_cast<std::int64_t>(at)).StringValue(), expected[at].first);
      EXPECT_EQ(d.Value("KEY" + expected[at].first.substr(3)).IntegerValue(), expected[at].second);
    }
    EXPECT_FALSE(d.HasKey("key-absent"));
  };
  for (int n = 0; n < 40; ++n) {
    expected.emplace_back("key" + std::to_string(n), n);
    d.Value(expected.back().first, n);
  }
  check();
  d.Value("Key7", 700);  // replaced in place, in the index
  expected[7].second = 700;
  check();
  // Removals from the front, the middle and the end, down to nothing.
  for (std::size_t pick : {0u, 20u, 37u}) {
    d.Remove(expected[pick].first);
    expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(pick));
    check();
  }
  bool grown = false;
  while (!expected.empty()) {
    const std::size_t pick = expected.size() / 2;
    d.Remove(expected[pick].first);
    expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(pick));
    check();
    if (expected.size() == 5 && !grown) {  // and growing again from a small one
      grown = true;
      for (int n = 100; n < 112; ++n) {
        expected.emplace_back("key" + std::to_string(n), n);
        d.Value(expected.back().first, n);
      }
      check();
      auto copy = d.Clone();
      copy->Remove(expected.front().first);
      EXPECT_TRUE(d.HasKey(expected.front().first));
      EXPECT_EQ(copy->Value(expected.back().first).IntegerValue(), expected.back().second);
    }
  }
}

TEST(Pair, HoldsTwoValuesAndWeakReferencesLetGo) {
  auto pair = std::make_shared<Pair>("left", 2);
  EXPECT_EQ(pair->Left.StringValue(), "left");
  EXPECT_EQ(pair->Right.IntegerValue(), 2);
  WeakRef weak = pair;
  EXPECT_EQ(weak.lock(), pair);
  pair.reset();
  EXPECT_EQ(weak.lock(), nullptr);
}

}  // namespace
