/*
 * Checks login items through the desktop entry files that stand for them. The fixture points
 * XDG_CONFIG_HOME at a scratch folder, so the tests work on its autostart folder and not on the
 * user's own. They add and remove entries through Applescripts, then compare what it lists with
 * the files on disk. Some tests write entry files by hand to check how they are read.
 */
#include "common/Applescripts.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/UserLocales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class ApplescriptsTest : public testing::Test {
 protected:

  // A file that can't be opened reads as empty text, so a comparison fails instead of throwing.
  static std::string contents(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<fs::path> entries() const {
    std::vector<fs::path> files;
    // Before the first entry is made there may be no autostart folder, and directory_iterator
    // would throw on it.
    if (fs::exists(config / "autostart"))
      for (const auto& item : fs::directory_iterator(config / "autostart")) files.push_back(item.path());
    return files;
  }

  // Declaration order matters: the reference needs the folder, and the variable needs the path.
  // Destruction runs the other way, so the variable goes before the folder.
  testing_support::ScratchFolder configuration{"config"};
  const fs::path& config = configuration.path();
  testing_support::ScopedVariable configHome{"XDG_CONFIG_HOME", config.string()};
};

TEST_F(ApplescriptsTest, AddListRemove) {
  EXPECT_TRUE(Applescripts::LoginItems().empty());
  ASSERT_TRUE(Applescripts::CreateLogin("Gullrake", "/opt/Gullrake.app/Gullrake"));
  ASSERT_TRUE(Applescripts::CreateLogin("Other, App", "/usr/bin/other"));
  EXPECT_EQ(Applescripts::LoginItems(), (std::vector<std::string>{"Gullrake", "Other, App"}));
  EXPECT_EQ(contents(config / "autostart/Gullrake.desktop"),
            "[Desktop Entry]\nType=Application\nName=Gullrake\nExec=\"/opt/Gullrake.app/Gullrake\"\nHidden=false\n");

  // Names match without regard to case, and removing an absent one counts as success.
  EXPECT_TRUE(Applescripts::RemoveLogin("GULLRAKE"));
  EXPECT_EQ(Applescripts::LoginItems(), (std::vector<std::string>{"Other, App"}));
  EXPECT_TRUE(Applescripts::RemoveLogin("not there"));
}

// The names differ only in case, so the second call replaces the first entry and its spelling is
// the one listed.
TEST_F(ApplescriptsTest, AddingTwiceLeavesOneEntry) {
  ASSERT_TRUE(Applescripts::CreateLogin("Gullrake", "/opt/a/Gullrake"));
  ASSERT_TRUE(Applescripts::CreateLogin("gullrake", "/opt/b/Gullrake"));
  EXPECT_EQ(Applescripts::LoginItems(), (std::vector<std::string>{"gullrake"}));
  EXPECT_EQ(entries().size(), 1u);
}

// The entry's file name keeps ASCII's letters and digits alone in every locale, so a Latin-1 one
// does not cut a UTF-8 character in two.
TEST_F(ApplescriptsTest, EntryFileNamesAreAsciiInEveryLocale) {
  if (const auto missing = testing_support::UnbuiltLocales()) GTEST_SKIP() << *missing;
  for (const std::string& locale : testing_support::UserLocales()) {
    const testing_support::ScopedLocale in(locale);
    ASSERT_TRUE(Applescripts::CreateLogin("G\xc3\xbcrke \xc3\xaa-1.0", "/opt/Gullrake"));
    const std::vector<fs::path> files = entries();
    ASSERT_EQ(files.size(), 1u);
    // One underscore per replaced byte: two for the first accented letter, then one for the space
    // and two for the second letter. The dash and dot stay.
    EXPECT_EQ(files[0].filename().string(), "G__rke___-1.0.desktop");
    EXPECT_EQ(Applescripts::LoginItems(), std::vector<std::string>{"G\xc3\xbcrke \xc3\xaa-1.0"});
    // Leaves the folder empty for the next locale, whose count must again be one.
    ASSERT_TRUE(Applescripts::RemoveLogin("G\xc3\xbcrke \xc3\xaa-1.0"));
  }
}

// In Exec a dollar sign, backtick or backslash is escaped for the quoted argument, then that
// backslash is doubled for the file, so one backslash in the path becomes four. A percent sign is
// doubled, since a single one starts a field code.
TEST_F(ApplescriptsTest, HostileNamesAndPathsStayQuoted) {
  const struct {
    const char* name;
    const char* path;
    const char* exec;
  } cases[] = {
      {"O'Brien \"Tools\"", "/home/O'Brien/My App/run", R"(Exec="/home/O'Brien/My App/run")"},
      {"$(rm -rf ~)", "/tmp/$(touch x)/`id`/a\\b", R"(Exec="/tmp/\\$(touch x)/\\`id\\`/a\\\\b")"},
      {"../../escape", "/opt/100%/app", R"(Exec="/opt/100%%/app")"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Applescripts::CreateLogin(c.name, c.path)) << c.name;
    auto names = Applescripts::LoginItems();
    EXPECT_NE(std::find(names.begin(), names.end(), c.name), names.end()) << c.name;
  }
  for (const auto& file : entries()) {
    EXPECT_EQ(file.parent_path(), config / "autostart");
    EXPECT_NE(file.filename().string()[0], '.');
  }
  // Only files inside autostart are read here, so an entry written elsewhere by the "../../escape"
  // name would show up as a missing Exec line.
  std::string all;
  for (const auto& file : entries()) all += contents(file);
  for (const auto& c : cases) EXPECT_NE(all.find(c.exec), std::string::npos) << c.exec << "\n" << all;
}

TEST_F(ApplescriptsTest, HiddenOrSwitchedOffEntriesAreNotListedAndFailureIsReported) {
  fs::create_directories(config / "autostart");
  // Hidden=true is enough to leave an entry out, and so is the GNOME switch alone. A Name outside
  // the [Desktop Entry] group doesn't count.
  std::ofstream(config / "autostart/off.desktop") << "[Desktop Entry]\nName=Off\nHidden=true\n";
  std::ofstream(config / "autostart/disabled.desktop")
      << "[Desktop Entry]\nName=Disabled\nHidden=false\nX-GNOME-Autostart-enabled=false\n";
  std::ofstream(config / "autostart/other.desktop") << "[Other Group]\nName=Nope\n";
  EXPECT_TRUE(Applescripts::LoginItems().empty());

  // The folder has to go first, as a file can't be opened for writing at a directory's path.
  fs::remove_all(config / "autostart");
  std::ofstream(config / "autostart") << "a file where the folder should be";
  EXPECT_FALSE(Applescripts::CreateLogin("Gullrake", "/opt/Gullrake"));
  EXPECT_FALSE(Applescripts::CreateLogin("", "/opt/Gullrake"));
}

}  // namespace
