/*
 * Checks how the engine core turns stored preferences into a downloads folder, a history folder
 * and a feed list. The tests write a preference directly or through the core's setters, ask the
 * core for the result, and then look at the disk or at the preference itself. Folders are expected
 * to be made on demand, and a feed list to be built anew from the store at each call. FreshEngine
 * is set up for every test, since all of this state is shared by the process.
 */
#include "engine/GurkCoreInternal.h"

#include "tests/engine/EngineTesting.h"
#include "tests/engine/FreshEngine.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using engine_testing::setPref;

class FeedFolders : public testing::Test {
 protected:
  engine_testing::FreshEngine fresh;
};

TEST_F(FeedFolders, TheDownloadsFolderIsMadeOnlyWhereItsParentExists) {
  const testing_support::ScratchFolder folders("folders");
  const fs::path& root = folders.path();
  EXPECT_EQ(GurkCore::DownloadsFolder()->Path(), testing_support::Sandbox::current().documents())
      << "no stored path: the Documents folder";
  EXPECT_TRUE(AppSettings::Prefs().Value("DownloadsFolder", Variant()).IsNull()) << "reading stores nothing";
  // The scratch root exists, so Downloads is made inside it. The folder "missing" does not, so the
  // second case answers null and leaves nothing on the disk.
  const struct {
    fs::path stored;
    bool found;
  } cases[] = {
      {root / "Downloads", true},
      {root / "missing/Downloads", false},
  };
  for (const auto& c : cases) {
    setPref("DownloadsFolder", c.stored.string());
    auto folder = GurkCore::DownloadsFolder();
    EXPECT_EQ(folder != nullptr, c.found) << c.stored;
    EXPECT_EQ(fs::is_directory(c.stored), c.found) << c.stored;
  }
  fs::remove(root / "Downloads");
  // The loop left the preference at the path under "missing", so it is set back before the removed
  // folder is asked for again.
  setPref("DownloadsFolder", (root / "Downloads").string());
  EXPECT_TRUE(GurkCore::DownloadsFolder()->Directory()) << "a deleted folder is made again";

  // Setting a null folder is ignored: the path stored before stays, rather than being emptied.
  GurkCore::DownloadsFolder(nullptr);
  EXPECT_EQ(AppSettings::Prefs().Value("DownloadsFolder", "").StringValue(), (root / "Downloads").string());
  GurkCore::DownloadsFolder(std::make_shared<FolderItem>(root));
  EXPECT_EQ(AppSettings::Prefs().Value("DownloadsFolder", "").StringValue(), root.string());
}

TEST_F(FeedFolders, TheHistoryFolderLiesInTheSupportFolderAndComesBack) {
  const fs::path expected = testing_support::Sandbox::current().dataHome() / "Gullrake/History";
  EXPECT_EQ(GurkCore::HistoryFolder()->Path(), expected);
  EXPECT_TRUE(fs::is_directory(expected));
  // Removes the folder after it was answered once, so that the next call has to make it again
  // rather than rely on the earlier one.
  fs::remove_all(expected);
  EXPECT_TRUE(GurkCore::HistoryFolder()->Directory());
}

TEST_F(FeedFolders, TheFeedListIsReadAfreshOnEveryCall) {
  EXPECT_EQ(GurkCore::RSSFeeds(), nullptr) << "never saved";
  auto feeds = std::make_shared<Dictionary>();
  auto entry = std::make_shared<Dictionary>();
  entry->Value("tag", "tv");
  feeds->Value("http://a.example/rss", entry);
  GurkCore::RSSFeeds(feeds);
  auto first = GurkCore::RSSFeeds();
  auto second = GurkCore::RSSFeeds();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  // Two calls answer two separate dictionaries. A feed added to the first reaches neither the
  // second nor the store, so a change counts only once it is handed back through RSSFeeds(feeds).
  first->Value("http://b.example/rss", std::make_shared<Dictionary>());
  EXPECT_EQ(second->Count(), 1);
  EXPECT_EQ(GurkCore::RSSFeeds()->Count(), 1);
  EXPECT_EQ(GurkCore::RSSFeeds()->Value("http://a.example/rss").As<Dictionary>()->Lookup("TAG", "").StringValue(), "")
      << "read-back entries match keys in their exact case";
}

// A feed list that a hand edit made a text is no feed list: nothing is checked, nothing raises.
TEST_F(FeedFolders, AFeedListOfAnotherKindIsNone) {
  setPref("RSSFeeds", "http://a.example/rss");
  EXPECT_EQ(GurkCore::RSSFeeds(), nullptr);
  EXPECT_EQ(GurkCore::CheckFeeds(), nullptr);

  // An entry made a text is the entry with no fields of its own: its name and tag are its host's.
  auto feeds = std::make_shared<Dictionary>();
  auto entry = std::make_shared<Dictionary>();
  entry->Value("tag", "tv");
  feeds->Value("http://a.example/rss", entry);
  // One feed has a text where a dictionary belongs. It must not cost the list its other feed, nor
  // vanish itself: both are counted, and the text is read as an empty dictionary, so code that
  // takes an entry as a Dictionary still gets one.
  feeds->Value("http://b.example/rss", "B");
  setPref("RSSFeeds", feeds);
  auto read = GurkCore::RSSFeeds();
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->Count(), 2);
  EXPECT_EQ(read->Value("http://a.example/rss").As<Dictionary>()->Value("tag").StringValue(), "tv");
  ASSERT_EQ(read->Value("http://b.example/rss").Type(), Variant::TypeObject);
  EXPECT_EQ(read->Value("http://b.example/rss").As<Dictionary>()->Count(), 0);
  EXPECT_NO_THROW(GurkCore::GetFeedTag(read, "http://b.example/rss"));
}

}  // namespace
