/*
 * Runs tables of inputs through the string helpers: matching at the start, at the end and anywhere
 * in a text, then the wording of byte counts in decimal and binary units. A failing row prints its
 * input, so it can be found without a debugger.
 */
#include "native/core/StringExtension.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(StringExtension, TestsIgnoreLetterCaseAndCountCharacters) {
  struct Case {
    bool (*test)(const std::string&, const std::string&);
    const char* text;
    const char* part;
    bool expected;
  };
  // Letter case is folded beyond ASCII too, as É against é shows. An empty part matches at either
  // end; a part longer than the text does not.
  const Case cases[] = {
      {StringExtension::StartsWith, "magnet:?xt", "MAGNET", true},
      {StringExtension::StartsWith, "anything", "", true},
      {StringExtension::StartsWith, "ab", "abc", false},
      {StringExtension::StartsWith, "Éclair", "éc", true},
      {StringExtension::EndsWith, "a", "ba", false},
      {StringExtension::EndsWith, "anything", "", true},
      {StringExtension::EndsWith, "file.TORRENT", ".torrent", true},
      {StringExtension::EndsWith, "café", "É", true},
      {StringExtension::EndsWith, "日本語", "語", true},
      {StringExtension::Contains, "Torrent", "RENT", true},
      {StringExtension::Contains, "Torrent", "rents", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.test(c.text, c.part), c.expected) << c.text << " / " << c.part;
}

TEST(StringExtension, FormatsSizesWithItsOwnUnitsAndRounding) {
  struct Case {
    std::uint64_t bytes;
    bool binary;
    const char* expected;
  };
  const std::uint64_t kilo = 1000, kibi = 1024;
  // The unit is chosen after rounding: 999499 / 1000 rounds to 999 and stays in KB, while 999500 /
  // 1000 rounds to 1000 and moves up to 1.0 MB. KB shows no decimals, MB one, GB and EB two.
  const Case cases[] = {
      {0, false, "Zero KB"},
      {1, false, "1 byte"},
      {999, false, "999 bytes"},
      {1000, false, "1 KB"},
      {999499, false, "999 KB"},
      {999500, false, "1.0 MB"},
      {1500 * kilo, false, "1.5 MB"},
      {2500 * kilo * kilo, false, "2.50 GB"},
      {1023, true, "1023 bytes"},
      {1024, true, "1 KB"},
      {1536, true, "2 KB"},
      {1023 * kibi + 511, true, "1023 KB"},
      {1023 * kibi + 512, true, "1.0 MB"},
      {16 * kibi * kibi * kibi, true, "16.00 GB"},
      {std::uint64_t{1} << 63, true, "8.00 EB"},
      {std::numeric_limits<std::uint64_t>::max(), false, "18.45 EB"},
      {std::numeric_limits<std::uint64_t>::max(), true, "16.00 EB"},
  };
  for (const Case& c : cases) EXPECT_EQ(StringExtension::FormatSize(c.bytes, c.binary), c.expected) << c.bytes;
}

}  // namespace
