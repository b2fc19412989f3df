/*
 * Checks which file types FileType holds as registered, and with what values. A type is entered
 * when it is converted with ToString and stays until it is changed or released. One test compares
 * the registrations made by _InitFileTypes, in order, with a golden table; it runs in a fresh
 * process. The other follows a single type through its life and expects exactly one registration,
 * so it needs an empty registry when it starts.
 */
#include "platform/framework/files/FileType.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "tests/support/FreshProcess.h"
#include "ui/preferences/FileTypeSet.h"
#include "ui/preferences/PlistFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kFixtures = GULLRAKE_PREFERENCES_FIXTURES;

// The golden copy of the tables: set, row, name, extensions, [type], [creator], UTI ("-": none).
std::map<std::string, std::vector<std::vector<std::string>>> goldenSets() {
  std::map<std::string, std::vector<std::vector<std::string>>> sets;
  std::ifstream in(kFixtures / "file-types.tsv");
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells = Split(line, "\t");
    // Lines that do not split into exactly seven cells are passed over. Rows keep their file order
    // within a set, which the comparison by position relies on.
    if (cells.size() == 7) sets[cells[0]].push_back(cells);
  }
  return sets;
}

void startUpRegistersEveryRow() {
  // This has to come before _InitFileTypes, as the object exists from then on.
  EXPECT_EQ(PlistFile::PlistPlain(), nullptr) << "nothing before start-up";
  _InitFileTypes();
  auto golden = goldenSets();
  // The sets in the order they must be registered, each with its number of rows: 5 + 28 + 40 + 5 +
  // 7 + 1 = 86.
  const std::vector<std::pair<std::string, std::size_t>> order{{"FileTypeMisc", 5},   {"FileTypeVideos", 28},
                                                               {"FileTypeSounds", 40}, {"FileTypeImages", 5},
                                                               {"FileTypeArchives", 7}, {"PlistFile", 1}};
  auto registered = FileType::Registrations();
  ASSERT_EQ(registered.size(), 86u);
  std::size_t next = 0;
  for (const auto& [set, count] : order) {
    // Indexing with an unknown set name creates an empty entry, so a set absent from the golden
    // file fails here with 0 rows.
    ASSERT_EQ(golden[set].size(), count) << set;
    for (const auto& row : golden[set]) {
      // The index runs on across the sets: videos start at 5, sounds at 5 + 28 = 33. A row out of
      // place therefore shows up as a mismatch.
      const auto& r = registered.at(next++);
      std::string where = set + " row " + row[1];
      EXPECT_EQ(r.name, row[2]) << where;
      EXPECT_EQ(r.extensions, row[3]) << where;
      // The golden file keeps type and creator in square brackets, so the value is wrapped the
      // same way; an empty one becomes "[]".
      EXPECT_EQ("[" + r.macType + "]", row[4]) << where;
      EXPECT_EQ("[" + r.macCreator + "]", row[5]) << where;
      EXPECT_EQ(r.uti, row[6] == "-" ? "" : row[6]) << where;
      EXPECT_EQ(r.type->MIMEType(), "") << where;
      EXPECT_EQ(r.type->ConformsTo(), "") << where;
      EXPECT_TRUE(r.type->Imported()) << where;
    }
  }

  auto plist = PlistFile::PlistPlain();
  ASSERT_NE(plist, nullptr);
  EXPECT_EQ(plist, PlistFile::PlistPlain()) << "the same object at every call";
  EXPECT_EQ(plist->ToString(), "plist/plain");
  EXPECT_EQ(FileType::Registrations().size(), 86u) << "converting again registers nothing more";
  EXPECT_EQ(FileType::RegisteredExtensions("plist/plain"), std::vector<std::string>{"plist"});
  EXPECT_EQ(FileType::RegisteredExtensions("special/folder"), std::vector<std::string>{});
}

// The start-up step fills the sets' properties once per process, which the program never empties.
TEST(FileTypesInAFreshProcess, StartUpRegistersEveryRowOfEverySetInOrderWithItsValuesExactly) {
  if (testing_support::inAFreshProcess()) startUpRegistersEveryRow();
}

TEST(FileTypes, ChangingOrReleasingARegisteredTypeWithdrawsItsRegistration) {
  auto type = std::make_shared<FileType>();
  type->Name("text/notes");
  // Semicolons separate the extensions, and the leading dots are dropped on registration: this
  // text yields "txt" and "text".
  type->Extensions(".txt;.text");
  EXPECT_EQ(type->ToString(), "text/notes");
  ASSERT_EQ(FileType::Registrations().size(), 1u);
  EXPECT_EQ(FileType::RegisteredExtensions("text/notes"), (std::vector<std::string>{"txt", "text"}));
  type->Extensions(".md");
  EXPECT_TRUE(FileType::Registrations().empty()) << "a change withdraws the registration";
  // Called only for its effect, which is to register the type again with its new extension.
  type->ToString();
  EXPECT_EQ(FileType::RegisteredExtensions("text/notes"), std::vector<std::string>{"md"}) << "registered anew";
  // This is the only pointer the test holds, so the registry must not keep the type alive by
  // itself.
  type.reset();
  EXPECT_TRUE(FileType::Registrations().empty()) << "releasing withdraws it";
}

}  // namespace
