/*
 * Checks how the list of ignored versions survives in a JSON preferences file. A checker takes the
 * list from the file, saves it on a change and writes it again when it is destroyed. The tests
 * therefore keep each checker in a block of its own and read the file after the block ends.
 */
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/xml/JSONItem.h"
#include "tests/update/TestFolder.h"
#include "update/UpdateChecker.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Tide::UpdateChecker;

class UpdaterPreferences : public testing::Test {
 protected:
  std::shared_ptr<UpdateChecker> checker() {
    return std::make_shared<UpdateChecker>(std::make_shared<FolderItem>(folder_), "Tide_Preferences");
  }

  void write(const std::string& text) const { std::ofstream(file_, std::ios::binary) << text; }

  // The ignore list the file holds, as the only member of its object.
  std::vector<std::string> stored() const {
    std::ifstream in(file_);
    std::ostringstream text;
    text << in.rdbuf();
    const JSONItem prefs(text.str());
    EXPECT_EQ(prefs.Names(), std::vector<std::string>{"IgnoreVersionsPref"}) << text.str();
    std::vector<std::string> versions;
    const auto list = prefs.Child("IgnoreVersionsPref");
    for (int i = 0; i < list->Count(); ++i) versions.push_back(list->ValueAt(i).StringValue());
    return versions;
  }

  // The order matters: each of these three members is initialized from the one before.
  const update_testing::TestFolder test_;
  const fs::path folder_ = test_.Make("support");
  const fs::path file_ = folder_ / "Tide_Preferences";
};

TEST_F(UpdaterPreferences, TheIgnoreListIsKeptInTheFile) {
  {
    auto first = checker();
    EXPECT_TRUE(first->IgnoredVersions().empty());
    // A version already listed is not added again whatever its letter case, the first spelling
    // stays ("1.3B1"), and an empty version is ignored.
    first->IgnoreVersion("1.2");
    first->IgnoreVersion("1.2");
    first->IgnoreVersion("1.3B1");
    first->IgnoreVersion("1.3b1");
    first->IgnoreVersion("");
    EXPECT_EQ(stored(), (std::vector<std::string>{"1.2", "1.3B1"}));  // saved at once, not only at the end
  }
  EXPECT_EQ(checker()->IgnoredVersions(), (std::vector<std::string>{"1.2", "1.3B1"}));
  {
    auto second = checker();
    second->ResetIgnored();
  }
  EXPECT_TRUE(stored().empty());
}

TEST_F(UpdaterPreferences, ReadsAnyLayoutAndKeepsOnlyItsOwnMember) {
  struct Case {
    const char* text;
    std::vector<std::string> loaded;
  };
  // The list is taken as it stands: the number 3 becomes "3" and the repeated "1.2" stays. The
  // member's name must match in letter case, and "Other" is gone after the save.
  const Case cases[] = {
      {"", {}},
      {"  \n", {}},
      {R"({"Other": 1, "IgnoreVersionsPref": ["1.2", 3, "1.2"]})", {"1.2", "3", "1.2"}},
      {R"({"ignoreversionspref": ["1.2"]})", {}},
  };
  for (const auto& c : cases) {
    write(c.text);
    {
      auto loaded = checker();
      EXPECT_EQ(loaded->IgnoredVersions(), c.loaded) << c.text;
    }
    EXPECT_EQ(stored(), c.loaded) << c.text;
  }
}

TEST_F(UpdaterPreferences, ADamagedFileIsSetAsideAndTheListStartsEmpty) {
  // Three kinds of damage: no JSON at all, a list that is a string, and an array where the object
  // should be.
  for (const char* damaged : {"{not json", R"({"IgnoreVersionsPref": "1.2"})", "[1, 2]"}) {
    write(damaged);
    {
      auto loaded = checker();
      EXPECT_TRUE(loaded->IgnoredVersions().empty()) << damaged;
      std::ifstream aside(folder_ / "Tide_Preferences.corrupt");
      std::ostringstream kept;
      kept << aside.rdbuf();
      EXPECT_EQ(kept.str(), damaged);
      // The checker must stay usable after the damage and write a sound file in place of the bad
      // one.
      loaded->IgnoreVersion("2.0");
    }
    EXPECT_EQ(stored(), std::vector<std::string>{"2.0"}) << damaged;
  }
}

}  // namespace
