/*
 * Checks that a path turned into a token comes back as the same path, and that blocks which are no
 * token of the table yield no path. The first test sends paths through Token and then Path; the
 * second damages a good token in one way at a time and hands the result to Path.
 */
#include "platform/carbon/FileReferenceTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Carbon::FileReferenceTable;

TEST(FileReferenceTable, TokensRoundTripEvenForPathsLongerThanAToken) {
  // Over 300 characters, so the token cannot simply hold the text of the path.
  const std::filesystem::path longPath = "/srv/" + std::string(300, 'x') + "/file.txt";
  const std::filesystem::path paths[] = {"/tmp/a", "/tmp/b", longPath};
  for (const auto& path : paths) {
    auto token = FileReferenceTable::Token(path);
    EXPECT_EQ(FileReferenceTable::Path(token.data(), token.size()), path);
  }
  // Equivalent spellings share a token: "." is dropped and "x/.." cancels out, which leaves
  // /tmp/a.
  EXPECT_EQ(FileReferenceTable::Token("/tmp/a"), FileReferenceTable::Token("/tmp/./x/../a"));
  EXPECT_NE(FileReferenceTable::Token("/tmp/a"), FileReferenceTable::Token("/tmp/b"));

  // A relative path comes back absolute, joined to the working directory.
  auto relative = FileReferenceTable::Token("relative/name");
  EXPECT_EQ(FileReferenceTable::Path(relative.data(), relative.size()),
            std::filesystem::current_path() / "relative/name");
}

TEST(FileReferenceTable, RefusesBlocksThatAreNoTokenOfThisTable) {
  const auto token = FileReferenceTable::Token("/tmp/a");
  std::vector<std::uint8_t> longer(token.begin(), token.end());
  longer.push_back(0);
  auto unknownIndex = token;
  unknownIndex[8] = 0xff;
  auto badMagic = token;
  badMagic[0] = 'X';
  const Carbon::FSRefBytes zeros{};

  EXPECT_FALSE(FileReferenceTable::Path(token.data(), token.size() - 1));
  EXPECT_FALSE(FileReferenceTable::Path(longer.data(), longer.size()));
  EXPECT_FALSE(FileReferenceTable::Path(nullptr, Carbon::fsRefSize));
  EXPECT_FALSE(FileReferenceTable::Path(unknownIndex.data(), unknownIndex.size()));
  EXPECT_FALSE(FileReferenceTable::Path(badMagic.data(), badMagic.size()));
  EXPECT_FALSE(FileReferenceTable::Path(zeros.data(), zeros.size()));
  EXPECT_EQ(FileReferenceTable::Token(""), zeros);
}

}  // namespace
