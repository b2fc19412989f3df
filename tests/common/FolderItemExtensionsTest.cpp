/*
 * Checks the listing of a folder and the request to show a file in the file browser. The listing
 * runs on real files in a scratch folder. For the second, an environment variable names a small
 * script as the opener; it writes its argument to a file, and the test waits for that file to
 * learn which folder was opened.
 */
#include "common/FolderItemExtensions.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

TEST(FolderItemExtensions, ItemsListsVisibleChildren) {
  const testing_support::ScratchFolder history("History");
  auto folder = std::make_shared<FolderItem>(history.path());
  for (const char* name : {"b.plist", ".hidden", "a.plist"}) std::ofstream(folder->Path() / name) << "x";
  std::vector<std::string> names;
  for (const auto& item : FolderItemExtensions::Items(folder)) names.push_back(item->Name());
  // The names come back in order although b.plist was made first, and without the hidden file.
  EXPECT_EQ(names, (std::vector<std::string>{"a.plist", "b.plist"}));

  // No folder, a plain file and a missing path each give an empty list rather than an error.
  EXPECT_TRUE(FolderItemExtensions::Items(nullptr).empty());
  EXPECT_TRUE(FolderItemExtensions::Items(folder->Child("a.plist")).empty());
  EXPECT_TRUE(FolderItemExtensions::Items(folder->Child("missing")).empty());
}

TEST(FolderItemExtensions, RevealOpensTheEnclosingFolder) {
  namespace fs = std::filesystem;
  const testing_support::ScratchFolder reveal("reveal");
  const fs::path& root = reveal.path();
  fs::path record = root / "opened";
  fs::path opener = root / "opener";
  // The script writes under another name and then moves the file, so once the record exists it is
  // complete. It adds no newline, which lets the path be compared exactly.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << record.string() << ".tmp' && mv '" << record.string()
                        << ".tmp' '" << record.string() << "'\n";
  fs::permissions(opener, fs::perms::owner_all);
  const testing_support::ScopedVariable openWith("GULLRAKE_OPENER", opener.string());

  FolderItemExtensions::RevealInFileBrowser(nullptr);
  FolderItemExtensions::RevealInFileBrowser(std::make_shared<FolderItem>(root / "missing"));
  // The opener may run after the call has returned, so an unwanted start needs time to show. This
  // comes before the real request, which would create the same record.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(fs::exists(record));
  std::ofstream(root / "show.torrent") << "x";
  FolderItemExtensions::RevealInFileBrowser(std::make_shared<FolderItem>(root / "show.torrent"));
  // Bounds the wait, so an opener that never runs fails the comparison below instead of hanging
  // the test.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(record) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::ifstream in(record);
  std::string opened((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(opened, root.string());
}

}  // namespace
