/*
 * These tests open a named, file-backed preferences store, change values through its assignable
 * `Value(key)`, and check what memory, the plist file and the log hold afterwards. The fixture
 * points XDG_DATA_HOME at a scratch folder before a store is opened, so each test begins without a
 * settings file. Changes stay in memory until `Sync` or the store's destructor writes them, so
 * several tests open a second store to see what reached the disk.
 */
#include "app/QelSmartPreferences.h"

#include "app/XMLDictionary.h"
#include "platform/framework/runtime/Date.h"
#include "platform/framework/runtime/DebugLog.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/runtime/RuntimeException.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

namespace {

const std::string kPrefix = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";

std::shared_ptr<Dictionary> dictionary(std::initializer_list<std::pair<Variant, Variant>> entries) {
  auto result = std::make_shared<Dictionary>();
  for (const auto& [key, value] : entries) result->Value(key, value);
  return result;
}

// The element type is given apart from the items, so a test can store a typed array and see which
// type comes back.
Variant array(int elementType, std::initializer_list<Variant> items) {
  return std::make_shared<VariantArray>(VariantArray{elementType, items});
}

class SettingsFile : public testing::Test {
 protected:
  void SetUp() override {
    System::SetLogSink([this](const std::string& line) { log_.push_back(line); });
  }
  // The sink's lambda holds this fixture's pointer, so it must go before the fixture and its log
  // are destroyed.
  void TearDown() override { System::SetLogSink(nullptr); }

  // The test's application-data folder ($XDG_DATA_HOME), inside the folder it makes for it.
  std::filesystem::path dataHome() const { return data_.path() / "local/share"; }
  std::filesystem::path folder(const std::string& name = "Gullrake") const { return dataHome() / name; }
  // Replaces the whole file. The temporary stream closes at the end of the statement, so a store
  // opened next reads complete contents.
  void writeFile(const std::string& entries) {
    std::filesystem::create_directories(folder());
    std::ofstream(folder() / "Preferences.plist") << kPrefix << entries << "</dict></plist>";
  }

  std::vector<std::string> log_;

 private:
  // An application-data folder of the test's own: the program's other tests use the sandbox's.
  testing_support::ScratchFolder data_{"data"};
  // Must stay declared after the scratch folder: its initialiser calls `dataHome()`, which reads
  // that folder's path, and members are built in declaration order.
  testing_support::ScopedVariable dataHome_{"XDG_DATA_HOME", dataHome().string()};
};

TEST_F(SettingsFile, StartsFromItsFileAndCreatesTheFolderOnlyToSave) {
  {
    QelSmartPreferences store("Gullrake", true);
    EXPECT_FALSE(store.IsDirty());
    store.Value("CheckInterval") = 45;
    // 13:45 at offset +2 hours is 11:45 at offset 0, the moment the second store is compared with
    // below.
    store.Value("Started") = std::make_shared<Date>(2024, 5, 1, 13, 45, 0, 2.0);
    store.Value("RSSFeeds") = dictionary({{"http://a.example/feed", dictionary({{"name", "A"}, {"tag", "a"}})}});
    // 5000000000 is above the 32-bit maximum of 2147483647, so it survives only if the integer is
    // kept at 64 bits.
    store.Value("Widths") = array(Variant::TypeInt64, {120, std::int64_t{5000000000}});
    // Four values are set by now, yet nothing is on disk. The save comes when the store leaves
    // this scope.
    EXPECT_FALSE(std::filesystem::exists(folder()));
  }
  ASSERT_TRUE(std::filesystem::is_regular_file(folder() / "Preferences.plist"));

  QelSmartPreferences again("Gullrake", true);
  EXPECT_FALSE(again.IsDirty());
  // The default of 30 differs from the stored 45, so a lost value could not pass unnoticed.
  EXPECT_EQ(again.Value("CheckInterval", 30).IntegerValue(), 45);
  EXPECT_EQ(again.Value("Started", nullptr).DateValue()->Compare(Date(2024, 5, 1, 11, 45, 0, 0.0)), 0);
  auto feed = again.ValueAsDict("RSSFeeds")->Value("http://a.example/feed").As<Dictionary>();
  ASSERT_TRUE(feed);
  EXPECT_EQ(feed->Value("tag").StringValue(), "a");
  auto widths = again.ValueAsArray("Widths");
  ASSERT_TRUE(widths);
  ASSERT_EQ(widths->Items.size(), 2u);
  EXPECT_EQ(widths->Items[1].Int64Value(), 5000000000);
  // Asking with a default only answers it; the store must still be clean afterwards.
  EXPECT_EQ(again.Value("Missing", "default").StringValue(), "default");
  EXPECT_FALSE(again.IsDirty());
  EXPECT_TRUE(log_.empty());
}

TEST_F(SettingsFile, StoresOnlyChangedValues) {
  // The first two are separate objects with equal content, so only a comparison by content finds
  // them the same. The third differs in one letter's case, two levels down.
  auto feeds = dictionary({{"u", dictionary({{"name", "A"}})}});
  auto sameFeeds = dictionary({{"u", dictionary({{"name", "A"}})}});
  auto otherFeeds = dictionary({{"u", dictionary({{"name", "a"}})}});
  // The type counts as well as the value: 5 against "5" is a change. Dates compare as moments:
  // 13:00 at offset +1 equals 12:00 at offset 0. Assigning the very dictionary object already
  // stored counts as a change, although its content is equal.
  const struct {
    const char* what;
    Variant stored;
    Variant written;
    bool changes;
  } cases[] = {
      {"same text", "abc", "abc", false},
      {"text in other letter case", "abc", "ABC", true},
      {"same integer", 5, 5, false},
      {"integer as text", 5, "5", true},
      {"Boolean as integer", true, 1, true},
      {"same double", 0.5, 0.5, false},
      {"same moment", std::make_shared<Date>(2024, 1, 1, 12, 0, 0, 0.0), std::make_shared<Date>(2024, 1, 1, 13, 0, 0, 1.0), false},
      {"dictionary of equal content", feeds, sameFeeds, false},
      {"dictionary differing deep inside", feeds, otherFeeds, true},
      {"the stored dictionary itself", feeds, feeds, true},
      {"array of equal content", array(Variant::TypeVariant, {"a", 1}), array(Variant::TypeVariant, {"a", 1}), false},
      {"array one longer", array(Variant::TypeVariant, {"a"}), array(Variant::TypeVariant, {"a", 1}), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QelSmartPreferences store("Gullrake", true);
    store.Value("key") = c.stored;
    // Saving makes the store clean, so a dirty flag after the next assignment can come only from
    // that assignment.
    store.Sync(false);
    ASSERT_FALSE(store.IsDirty());
    store.Value("key") = c.written;
    EXPECT_EQ(store.IsDirty(), c.changes);
    // The cases share one settings file, so the key is taken out before the next case's store
    // reads it.
    store.Remove("key");
  }
}

TEST_F(SettingsFile, RemovalDirtiesOnlyForAPresentKey) {
  QelSmartPreferences store("Gullrake", true);
  store.Remove("absent");
  EXPECT_FALSE(store.IsDirty());
  store.Value("present") = true;
  store.Sync(false);
  store.Remove("present");
  EXPECT_TRUE(store.IsDirty());
  store.Sync(false);
  QelSmartPreferences reread("Gullrake", true);
  // The null default reads as false, whereas a key that had survived in the file would give true.
  EXPECT_FALSE(reread.Value("present", nullptr).BooleanValue());
}

TEST_F(SettingsFile, ForcedSyncOfACleanStoreReloadsTheFileOverMemory) {
  writeFile("<key>a</key><string>file</string>");
  QelSmartPreferences store("Gullrake", true);
  store.Value("b") = "memory";
  // Writes both keys and leaves the store clean, which the two syncs below depend on.
  store.Sync(false);
  writeFile("<key>a</key><string>changed</string>");
  // With nothing to save, an unforced sync leaves the file unread, so memory still says "file".
  store.Sync(false);
  EXPECT_EQ(store.Value("a", "").StringValue(), "file");
  store.Sync(true);
  EXPECT_EQ(store.Value("a", "").StringValue(), "changed");
  // The rewritten file has no "b", yet its value stays: reloading replaces the keys found in the
  // file and does not clear the others.
  EXPECT_EQ(store.Value("b", "").StringValue(), "memory");
}

TEST_F(SettingsFile, KeepsWorkingInMemoryWhenTheFolderIsAFile) {
  // Only the parent is made, because the settings folder's own path has to be an ordinary file
  // here.
  std::filesystem::create_directories(folder().parent_path());
  std::ofstream(folder()) << "not a folder";
  QelSmartPreferences store("Gullrake", true);
  store.Value("a") = 1;
  store.Sync(false);
  store.Sync(false);
  EXPECT_TRUE(store.IsDirty());
  EXPECT_EQ(store.Value("a", 0).IntegerValue(), 1);
  const std::string line = "App data folder not a dir at: " + folder().string();
  // One line comes from opening the store and one from each of the two syncs. The failed saves
  // leave the store dirty, so the second sync tries again.
  EXPECT_EQ(log_, std::vector<std::string>({line, line, line}));
}

TEST_F(SettingsFile, LogsAFileItCannotRead) {
  // The string element is never closed, so the end tags that `writeFile` adds do not make this
  // well-formed XML.
  writeFile("<key>a</key><string>broken");
  QelSmartPreferences store("Gullrake", true);
  EXPECT_EQ(log_, std::vector<std::string>({"Can't read prefs at: " + (folder() / "Preferences.plist").string()}));
  EXPECT_FALSE(store.IsDirty());
}

// An absent key gives an empty container, but a key holding another kind of value gives null, so
// callers must check the pointer before using it.
TEST_F(SettingsFile, AnswersContainersByKind) {
  QelSmartPreferences store("Gullrake", true);
  store.Value("text") = "x";
  store.Value("names") = array(Variant::TypeString, {"p", "q"});
  EXPECT_EQ(store.ValueAsDict("absent")->Count(), 0);
  EXPECT_TRUE(store.ValueAsArray("absent")->Items.empty());
  EXPECT_TRUE(store.Value("absent", nullptr).IsNull());
  EXPECT_EQ(store.ValueAsDict("text"), nullptr);
  EXPECT_EQ(store.ValueAsArray("text"), nullptr);
  auto names = store.ValueAsArray("names");
  ASSERT_TRUE(names);
  // The array was stored with element type String but is handed out as an array of Variant, its
  // items unchanged.
  EXPECT_EQ(names->ElementType, Variant::TypeVariant);
  ASSERT_EQ(names->Items.size(), 2u);
  EXPECT_EQ(names->Items[0].StringValue(), "p");
}

TEST_F(SettingsFile, RefusesAnEmptyName) {
  // The name is needed to find the folder in this mode. With false as the second argument, the
  // settings reader program opens a store with an empty name.
  EXPECT_THROW(QelSmartPreferences("", true), RuntimeException);
  EXPECT_THROW(QelSmartPreferences::AppSupportFolder("", false), RuntimeException);
}

TEST_F(SettingsFile, FindsOrMakesTheApplicationDataFolder) {
  // Without permission to create, the answer is still an item for the path, not null, so the
  // caller has to ask whether it exists.
  auto missing = QelSmartPreferences::AppSupportFolder("Other", false);
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->Exists());
  auto made = QelSmartPreferences::AppSupportFolder("Other", true);
  ASSERT_TRUE(made);
  EXPECT_TRUE(std::filesystem::is_directory(folder("Other")));

  // A new account has no data folder yet: it is made, private to the user.
  std::filesystem::remove_all(dataHome().parent_path());
  ASSERT_TRUE(QelSmartPreferences::AppSupportFolder("Other", true));
  EXPECT_TRUE(std::filesystem::is_directory(folder("Other")));
  // The mask keeps just the nine read, write and execute bits, so a set-group-ID bit inherited
  // from a parent folder would not upset the comparison with 0700.
  EXPECT_EQ(std::filesystem::status(dataHome()).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  EXPECT_TRUE(log_.empty());

  // One that cannot be made (a file stands in its way) is reported.
  std::filesystem::remove_all(dataHome().parent_path());
  // "local" is now a file, so "local/share" cannot be made beneath it. The call answers null and
  // logs instead of throwing.
  std::ofstream(dataHome().parent_path()) << "in the way";
  EXPECT_EQ(QelSmartPreferences::AppSupportFolder("Other", true), nullptr);
  EXPECT_EQ(log_, std::vector<std::string>({"Can't locate app data folder"}));
}

}  // namespace
