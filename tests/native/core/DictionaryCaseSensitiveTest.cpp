#include "native/core/DictionaryCaseSensitive.h"

#include "platform/framework/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using NativeSubclass::DictionaryCaseSensitive;

TEST(DictionaryCaseSensitive, TextKeysMatchOnlyInTheirOwnCase) {
  DictionaryCaseSensitive dictionary;
  dictionary.Value("Key", 1);
  dictionary.Value("key", 2);
  dictionary.Value("", 3);
  dictionary.Value("Grüße", 4);
  dictionary.Value(5, "number");
  dictionary.Value(5.0, "same number");

  EXPECT_EQ(dictionary.Count(), 5);
  struct Case {
    Variant key;
    Variant value;
  };
  const Case cases[] = {{"Key", 1}, {"key", 2}, {"", 3}, {"Grüße", 4}, {5, "same number"}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_TRUE(dictionary.HasKey(cases[i].key)) << i;
    EXPECT_EQ(dictionary.Value(cases[i].key), cases[i].value) << i;
    EXPECT_EQ(dictionary.Key(static_cast<std::int64_t>(i)).StringValue(), cases[i].key.StringValue()) << i;
  }
  EXPECT_FALSE(dictionary.HasKey("KEY"));
  EXPECT_FALSE(dictionary.HasKey("grüße"));
  EXPECT_EQ(dictionary.Lookup("KEY", "none"), Variant("none"));
  EXPECT_THROW(dictionary.Value("KEY"), KeyNotFoundException);
  EXPECT_EQ(dictionary.Keys().at(1).StringValue(), "key");
  EXPECT_EQ(dictionary.Keys().at(1).Type(), Variant::TypeString);

  dictionary.Remove("key");
  EXPECT_FALSE(dictionary.HasKey("key"));
  EXPECT_TRUE(dictionary.HasKey("Key"));
  EXPECT_THROW(dictionary.Remove("KEY"), KeyNotFoundException);
}

}  // namespace
