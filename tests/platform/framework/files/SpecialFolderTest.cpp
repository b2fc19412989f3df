/*
 * Checks where SpecialFolder places the user's data, documents and temporary files, with a sandbox
 * supplying the folders to compare with. Tests change an environment variable or write a settings
 * file and then ask again, so the answers must follow the current state and not an earlier one.
 * The temporary folder and its items must also have permissions that shut out other users.
 */
#include "platform/framework/files/SpecialFolder.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

const testing_support::Sandbox& sandbox() { return testing_support::Sandbox::current(); }

// Answers -1 when stat fails, which equals no real mode, so an absent path fails the comparison.
int modeOf(const fs::path& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

TEST(SpecialFolder, ApplicationDataFollowsTheEnvironment) {
  EXPECT_EQ(SpecialFolder::ApplicationData()->Path(), sandbox().dataHome());
  // An empty or relative value counts as unset, since the XDG rules accept absolute paths alone.
  for (const char* ignored : {"", "relative/share"}) {
    setenv("XDG_DATA_HOME", ignored, 1);
    EXPECT_EQ(SpecialFolder::ApplicationData()->Path(), sandbox().home() / ".local/share") << ignored;
  }
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(SpecialFolder::ApplicationData()->Path(), sandbox().home() / ".local/share");
}

TEST(SpecialFolder, DocumentsComeFromTheUserDirectories) {
  fs::path dirs = sandbox().home() / ".config/user-dirs.dirs";
  struct Case {
    std::string contents;
    fs::path expected;
  } cases[] = {
      {"", sandbox().home() / "Documents"},
      {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
       sandbox().home() / "Dokumente"},
      {"XDG_DOCUMENTS_DIR=\"/srv/papers\"\n", "/srv/papers"},
      {"XDG_DOCUMENTS_DIR=\"relative\"\n", sandbox().home() / "Documents"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/unterminated\n", sandbox().home() / "Documents"},
  };
  for (const auto& c : cases) {
    // The unnamed stream closes at the end of the statement, so the new contents are in the file
    // before Documents reads it.
    std::ofstream(dirs) << c.contents;
    EXPECT_EQ(SpecialFolder::Documents()->Path(), c.expected) << c.contents;
  }
  fs::remove(dirs);
  EXPECT_EQ(SpecialFolder::Documents()->Path(), sandbox().home() / "Documents");
}

TEST(SpecialFolder, TemporaryIsOnePrivateFolderUnderTMPDIR) {
  auto folder = SpecialFolder::Temporary();
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(folder->Path().parent_path(), sandbox().temporary());
  EXPECT_TRUE(folder->Directory());
  EXPECT_EQ(modeOf(folder->Path()), 0700);
  EXPECT_EQ(SpecialFolder::Temporary()->Path(), folder->Path());
}

TEST(SpecialFolder, TemporaryItemsAreFreshPrivateFiles) {
  auto first = GetTemporaryFolderItem(), second = GetTemporaryFolderItem();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first->Path(), second->Path());
  EXPECT_EQ(first->Parent()->Path(), SpecialFolder::Temporary()->Path());
  EXPECT_TRUE(first->Exists());
  EXPECT_FALSE(first->Directory());
  EXPECT_EQ(first->Length(), 0);
  EXPECT_EQ(modeOf(first->Path()), 0600);
}

}  // namespace
