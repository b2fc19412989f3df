/*
 * Exercises a file that is only added to at its end, by writing through the object and reading the
 * result back from disk by a separate stream. The tests follow one object through opening,
 * appending, syncing, emptying and closing, and check that opening keeps earlier contents. They
 * also cover a file whose name disappears while it is open, and an object with no open file, where
 * each operation reports false.
 */
#include "platform/framework/files/AppendingFile.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(AppendingFile, AppendsSyncsAndEmpties) {
  const testing_support::ScratchFolder scratch("appending");
  const fs::path path = scratch.path() / "record";
  AppendingFile file;
  ASSERT_TRUE(file.Open(path));
  EXPECT_TRUE(file.IsOpen());
  struct stat made {};
  ASSERT_EQ(stat(path.c_str(), &made), 0);
  EXPECT_EQ(made.st_mode & 0777, 0600u);

  EXPECT_TRUE(file.Append("one\n"));
  // The length is given because a plain literal would end at the NUL: these 5 bytes and the 4 of
  // "one\n" make the 9 expected below.
  EXPECT_TRUE(file.Append(std::string("two\0\n", 5)));
  EXPECT_TRUE(file.Append(""));
  EXPECT_TRUE(file.Sync());
  EXPECT_EQ(contentsOf(path), std::string("one\ntwo\0\n", 9));
  EXPECT_FALSE(file.Removed());

  ASSERT_TRUE(file.Empty());
  EXPECT_EQ(contentsOf(path), "");
  // Appends go on at the end, which is the start again.
  EXPECT_TRUE(file.Append("three\n"));
  EXPECT_EQ(contentsOf(path), "three\n");
}

TEST(AppendingFile, OpeningKeepsWhatTheFileHeld) {
  const testing_support::ScratchFolder scratch("appending");
  const fs::path path = scratch.path() / "record";
  std::ofstream(path) << "earlier\n";
  AppendingFile file;
  ASSERT_TRUE(file.Open(path));
  EXPECT_TRUE(file.Append("later\n"));
  EXPECT_EQ(contentsOf(path), "earlier\nlater\n");
}

TEST(AppendingFile, TellsAFileThatLostItsName) {
  const testing_support::ScratchFolder scratch("appending");
  fs::create_directory(scratch.path() / "folder");
  const fs::path path = scratch.path() / "folder" / "record";
  AppendingFile file;
  ASSERT_TRUE(file.Open(path));
  fs::remove_all(scratch.path() / "folder");
  EXPECT_TRUE(file.Removed());
  // A new file where the name was is another one.
  fs::create_directory(scratch.path() / "folder");
  // The object is still open on the deleted file here; opening again moves it to the new one, so
  // Removed turns false without a Close in between.
  ASSERT_TRUE(file.Open(path));
  EXPECT_FALSE(file.Removed());
  EXPECT_TRUE(file.Append("x"));
  EXPECT_EQ(contentsOf(path), "x");
}

TEST(AppendingFile, DoesNothingWhenNotOpen) {
  const testing_support::ScratchFolder scratch("appending");
  fs::create_directory(scratch.path() / "folder");
  AppendingFile file;
  // A missing parent folder is not created, and a folder cannot be opened as a file.
  for (const fs::path& path : {scratch.path() / "missing" / "record", scratch.path() / "folder", fs::path()}) {
    EXPECT_FALSE(file.Open(path)) << path;
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Append("x"));
    EXPECT_FALSE(file.Sync());
    EXPECT_FALSE(file.Empty());
    EXPECT_FALSE(file.Removed());
  }
  ASSERT_TRUE(file.Open(scratch.path() / "record"));
  file.Close();
  EXPECT_FALSE(file.IsOpen());
  EXPECT_FALSE(file.Append("x"));
  EXPECT_EQ(contentsOf(scratch.path() / "record"), "");
  // Closing a second time must be harmless.
  file.Close();
}

}  // namespace
