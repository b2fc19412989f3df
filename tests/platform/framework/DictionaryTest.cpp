/*
 * Checks how Dictionary compares, orders and copies its keys, and that Pair holds its two values
 * while a WeakRef does not keep it alive. The one-argument Value reads and the two-argument Value
 * writes, adding the key or replacing its value.
 */
#include "platform/framework/Dictionary.h"
#include "platform/framework/Exceptions.h"
#include "platform/framework/Pair.h"

#include <gtest/gtest.h>

namespace {

// The keys in the dictionary's own order and stored spelling, so one comparison checks both.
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
  // Four keys make 0 to 3 the valid indexes; both neighbours of that range throw.
  EXPECT_THROW(d.Key(4), OutOfBoundsException);
  EXPECT_THROW(d.Key(-1), OutOfBoundsException);
}

TEST(Dictionary, TextKeysIgnoreCaseAlsoBeyondAscii) {
  Dictionary d;
  d.Value("Ärger", 1);
  d.Value("ΣΟΦΙΑ", 2);
  EXPECT_TRUE(d.HasKey("äRGER"));
  EXPECT_TRUE(d.HasKey("σοφια"));
  // Case is ignored but accents are not: A and Ä stay different keys.
  EXPECT_FALSE(d.HasKey("Arger"));
  EXPECT_EQ(d.Lookup("ärger", 0).IntegerValue(), 1);
  d.Remove("ÄRGER");
  EXPECT_EQ(d.Count(), 1);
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
  // The three numeric fives share one entry, and the last value written wins. With the text "5",
  // the two objects and true that makes five.
  EXPECT_EQ(d.Count(), 5);
  EXPECT_EQ(d.Value(5).StringValue(), "five as Int64");
  EXPECT_EQ(d.Value("5").StringValue(), "text five");
  EXPECT_EQ(d.Value(a).StringValue(), "a");
  EXPECT_EQ(d.Value(b).StringValue(), "b");
  // A new empty dictionary has the same contents as a and b, but it is another object and so
  // another key.
  EXPECT_FALSE(d.HasKey(std::make_shared<Dictionary>()));
  EXPECT_FALSE(d.HasKey(1));  // true is not the number 1
}

TEST(Dictionary, AbsentKeysAndCopies) {
  Dictionary d;
  d.Value("k", "v");
  EXPECT_THROW(d.Value("missing"), KeyNotFoundException);
  EXPECT_THROW(d.Remove("missing"), KeyNotFoundException);
  // Lookup answers the default where Value throws.
  EXPECT_EQ(d.Lookup("missing", "default").StringValue(), "default");

  auto copy = d.Clone();
  // Replacing and adding are both tried on the copy, and neither may reach the original.
  copy->Value("k", "changed");
  copy->Value("new", 1);
  EXPECT_EQ(d.Value("k").StringValue(), "v");
  EXPECT_EQ(d.Count(), 1);
  EXPECT_EQ(copy->Count(), 2);
  d.Clear();
  EXPECT_EQ(d.Count(), 0);
  EXPECT_FALSE(d.HasKey("k"));
}

TEST(Pair, HoldsTwoValuesAndWeakReferencesLetGo) {
  auto pair = std::make_shared<Pair>("left", 2);
  EXPECT_EQ(pair->Left.StringValue(), "left");
  EXPECT_EQ(pair->Right.IntegerValue(), 2);
  WeakRef weak = pair;
  EXPECT_EQ(weak.lock(), pair);
  // This drops the last strong reference; the one lock() gave above ended with its statement.
  pair.reset();
  EXPECT_EQ(weak.lock(), nullptr);
}

}  // namespace
