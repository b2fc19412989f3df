/*
 * Appends entries to the record of chosen items and reads them back as plain texts, damaging,
 * planting or deleting files in the record's folder in between. The folder is found through the
 * same preferences call an application would use, so a test can work on the files behind the
 * record's back. What read() then answers shows which entries survived.
 */
#include "engine/ChosenRecord.h"

#include "app/QelSmartPreferences.h"
#include "platform/framework/files/FolderItem.h"
#include "tests/engine/FreshEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class ChosenRecordTest : public testing::Test {
 protected:
  fs::path folder() const {
    return QelSmartPreferences::AppSupportFolder("Gullrake", true)->Child("Unfinished Downloads")->Path();
  }
  // The entries read back, one text per entry.
  static std::vector<std::string> read() {
    std::vector<std::string> texts;
    for (const auto& [target, feedURL, key] : ChosenRecord::Read())
      texts.push_back(target.string() + "|" + feedURL + "|" + key.StringValue());
    return texts;
  }

  engine_testing::FreshEngine engine;
};

TEST_F(ChosenRecordTest, EntriesComeBackAsWrittenAndALineAKillCutShortIsSkipped) {
  ASSERT_TRUE(ChosenRecord::Append({{"/d/Tab\there.torrent", "http://feed.example/a?b=%20", "key1"},
                                    {"/d/Two\nlines\r.mp3", "http://feed.example/b", "100%\t"}}));
  ASSERT_TRUE(ChosenRecord::Append({{"/d/Plain.torrent", "http://feed.example/a", "key3"}}));
  // Adds an unfinished line to each file: one tab, so two of the three fields, and no newline at
  // its end. The three whole entries before it must still come back.
  for (const auto& file : fs::directory_iterator(folder())) std::ofstream(file.path(), std::ios::app) << "/d/Cut\thttp://f";
  EXPECT_EQ(read(), (std::vector<std::string>{"/d/Tab\there.torrent|http://feed.example/a?b=%20|key1",
                                              "/d/Two\nlines\r.mp3|http://feed.example/b|100%\t",
                                              "/d/Plain.torrent|http://feed.example/a|key3"}));
}

TEST_F(ChosenRecordTest, ClearingKeepsWhatIsChosenAfterItAndAnEarlierRunsRecordGoes) {
  fs::create_directories(folder());
  std::ofstream(folder() / "earlier.record") << "/d/Old.torrent\thttp://feed.example/a\told\n";
  ASSERT_TRUE(ChosenRecord::Append({{"/d/One.torrent", "http://feed.example/a", "one"}}));
  ChosenRecord::Clear(false);
  EXPECT_TRUE(read().empty());
  ASSERT_TRUE(ChosenRecord::Append({{"/d/Two.torrent", "http://feed.example/a", "two"}}));
  EXPECT_EQ(read(), (std::vector<std::string>{"/d/Two.torrent|http://feed.example/a|two"}));
  // The folder removed under the open record: what is chosen next is not written out of sight.
  fs::remove_all(folder());
  // Writing on into a removed file can succeed and yet leave nothing to find by name, so both the
  // answer and the entries read back are checked.
  ASSERT_TRUE(ChosenRecord::Append({{"/d/Three.torrent", "http://feed.example/a", "three"}}));
  EXPECT_EQ(read(), (std::vector<std::string>{"/d/Three.torrent|http://feed.example/a|three"}));
  // Clearing with true must leave no file at all, while clearing with false need only leave no
  // entries.
  ChosenRecord::Clear(true);
  EXPECT_TRUE(fs::is_empty(folder()));
}

}  // namespace
