/*
 * Exercises text and binary streams on real files in a fixture's folder. Writing goes to a
 * temporary sibling that takes the file's place at Close, so the tests look at the old contents
 * before Close, at the new ones after it, and at the folder's listing for leftovers. Failures come
 * in two forms: the streams' own Open and Create throw IOException with an errno value, while the
 * file item's helpers answer null.
 */
#include "platform/framework/files/BinaryStream.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/PartialFile.h"
#include "platform/framework/files/TextInputStream.h"
#include "platform/framework/files/TextOutputStream.h"
#include "tests/platform/framework/FileFixture.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using StreamTest = FileFixture;
namespace fs = std::filesystem;

// Only the file itself: no temporary sibling may be left behind.
std::vector<std::string> entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // A directory iterator promises no order, so the names are sorted to compare with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(StreamTest, ReadAllTakesTheRest) {
  put("credits.rtf", "{\\rtf1 first\nsecond\n}");
  auto stream = item("credits.rtf")->OpenAsTextFile();
  ASSERT_NE(stream, nullptr);
  EXPECT_FALSE(stream->EndOfFile());
  EXPECT_EQ(stream->ReadAll(), "{\\rtf1 first\nsecond\n}");
  EXPECT_TRUE(stream->EndOfFile());
  stream->Close();
  // A closed text stream reads as empty, whereas a closed BinaryStream throws on Read.
  EXPECT_EQ(stream->ReadAll(), "");
}

TEST_F(StreamTest, OpeningWhatIsNotThereFails) {
  try {
    TextInputStream::Open(*item("missing"));
    FAIL() << "opened a missing file";
  } catch (const IOException& e) {
    EXPECT_EQ(e.ErrorNumber(), ENOENT);
  }
  EXPECT_EQ(item("missing")->OpenAsTextFile(), nullptr);
  EXPECT_THROW(BinaryStream::Open(*item("missing")), IOException);
  EXPECT_THROW(TextOutputStream::Create(*item("no folder")->Child("file")), IOException);
  // POSIX lets a folder be opened for reading, so a successful open alone does not prove that the
  // item is a file.
  std::filesystem::create_directory(root / "folder");
  EXPECT_EQ(item("folder")->OpenAsTextFile(), nullptr);
  EXPECT_THROW(BinaryStream::Open(*item("folder")), IOException);
  EXPECT_EQ(item("no folder")->Child("file")->CreateBinaryFile(), nullptr);
}

TEST_F(StreamTest, TextWrittenReachesTheFileAtClose) {
  put("prefs", "old");
  auto stream = TextOutputStream::Create(*item("prefs"));
  stream->Write("{\"IgnoreVersionsPref\": [");
  stream->WriteLine("]}");
  EXPECT_EQ(contentsOf(root / "prefs"), "old");
  stream->Close();
  EXPECT_EQ(contentsOf(root / "prefs"), "{\"IgnoreVersionsPref\": []}\n");
  // After Close a write throws, but a second Close does nothing, and the listing below shows the
  // sibling gone.
  EXPECT_THROW(stream->Write("more"), IOException);
  stream->Close();
  EXPECT_EQ(entries(root), std::vector<std::string>{"prefs"});

  auto appended = TextOutputStream::Append(*item("prefs"));
  appended->WriteLine("tail");
  appended->Close();
  EXPECT_EQ(contentsOf(root / "prefs"), "{\"IgnoreVersionsPref\": []}\ntail\n");
  // A name of NAME_MAX bytes leaves no room for a prefix or suffix, so the sibling's name cannot
  // simply be this one with something added.
  const std::string longest(NAME_MAX, 'n');
  auto longName = TextOutputStream::Create(*item(longest));
  longName->Write("long");
  longName->Close();
  EXPECT_EQ(contentsOf(root / longest), "long");

  // Append on an absent file starts it empty instead of failing.
  auto fresh = TextOutputStream::Append(*item("new"));
  fresh->Write("x");
  fresh->Close();
  EXPECT_EQ(contentsOf(root / "new"), "x");
  EXPECT_EQ(entries(root), (std::vector<std::string>{"new", longest, "prefs"}));
}

// A write is committed only by Close: a stream abandoned midway, by an error or by being dropped,
// leaves the old file intact and no temporary sibling behind.
TEST_F(StreamTest, InterruptedWritesLeaveTheOldFile) {
  put("history.plist", "old history");
  try {
    // Unwinding destroys the stream before the catch block is entered, so the drop has happened by
    // the time the contents are checked.
    auto stream = TextOutputStream::Create(*item("history.plist"));
    stream->Write("half a new hist");
    throw std::runtime_error("interrupted");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(contentsOf(root / "history.plist"), "old history");
  {
    auto binary = BinaryStream::Create(*item("history.plist"), true);
    binary->Write("dropped without Close");
  }
  EXPECT_EQ(contentsOf(root / "history.plist"), "old history");
  {
    // Appending goes by way of the sibling too: the added text must not show in the file until
    // Close.
    auto appended = TextOutputStream::Append(*item("history.plist"));
    appended->Write(" and more");
  }
  EXPECT_EQ(contentsOf(root / "history.plist"), "old history");
  EXPECT_EQ(entries(root), std::vector<std::string>{"history.plist"});
}

// A process killed while it writes a file whole leaves its sibling: that one is told apart from a
// write under way and from the user's files, so that the next start can remove it.
TEST_F(StreamTest, TheSiblingAKilledWriterLeftIsRemovedAndARunningOneStays) {
  put("history.plist", "old history");
  // Shaped like a hidden temporary sibling but made by the user, so cleaning up by the look of the
  // name alone would delete it.
  put(".history.plist.AbC123", "the user's");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto stream = BinaryStream::Create(*item("history.plist"), true);
    stream->Write("half a new hist");
    _exit(0);  // as if killed: nothing is closed or removed
  }
  int status = 0;
  // The child must have ended before the cleanup below, or its sibling would still count as a
  // write under way.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_EQ(WEXITSTATUS(status), 0);
  // The old file, the user's lookalike and the sibling the child left.
  ASSERT_EQ(entries(root).size(), 3u);
  auto running = BinaryStream::Create(*item("history.plist"), true);
  running->Write("a new history");
  // Of the two siblings now present, the dead child's goes and the running stream's stays, hence
  // 1; the Close that follows still needs its own.
  EXPECT_EQ(Net::PartialFile::RemoveAbandoned(root), 1);
  running->Close();
  EXPECT_EQ(contentsOf(root / "history.plist"), "a new history");
  EXPECT_EQ(entries(root), (std::vector<std::string>{".history.plist.AbC123", "history.plist"}));
}

TEST_F(StreamTest, ReplacementKeepsPermissionsAndReplacesALinkItself) {
  put("script.sh", "old");
  fs::permissions(root / "script.sh", fs::perms(0750));
  auto stream = TextOutputStream::Create(*item("script.sh"));
  stream->Write("new");
  stream->Close();
  EXPECT_EQ(item("script.sh")->Permissions(), 0750);

  // The link's target lies outside the fixture's folder: replacing the link must put a plain file
  // in its place and leave the target as it was.
  const testing_support::ScratchFolder outsideScratch("outside");
  auto outside = outsideScratch.path();
  std::ofstream(outside / "target") << "not ours";
  fs::create_symlink(outside / "target", root / "link");
  auto overLink = TextOutputStream::Create(*item("link"));
  overLink->Write("ours");
  overLink->Close();
  EXPECT_FALSE(fs::is_symlink(root / "link"));
  EXPECT_EQ(contentsOf(root / "link"), "ours");
  EXPECT_EQ(contentsOf(outside / "target"), "not ours");
}

TEST_F(StreamTest, BinaryStreamWritesAndReadsBytes) {
  // The explicit length of 8 keeps the leading zero byte, at which a plain C string would end.
  const std::string bytes("\x00\x01\xFFzip\r\n", 8);
  auto out = BinaryStream::Create(*item("archive.zip"), false);
  out->Write(bytes);
  out->Write(bytes);
  EXPECT_EQ(out->Length(), 16);
  EXPECT_EQ(out->Position(), 16);
  // Moving back overwrites in place: bytes 3 to 5 become ZIP and the length stays 16.
  out->Position(3);
  out->Write("ZIP");
  EXPECT_EQ(out->LastErrorCode(), 0);
  out->Close();
  std::string expected = bytes + bytes;
  expected.replace(3, 3, "ZIP");
  EXPECT_EQ(contentsOf(root / "archive.zip"), expected);
  EXPECT_EQ(item("archive.zip")->Length(), 16);

  auto in = BinaryStream::Open(*item("archive.zip"));
  // Sixteen bytes in steps of 5 come as 5, 5, 5 and 1, so the last read is short and EndOfFile
  // must hold right after it.
  std::string read;
  while (!in->EndOfFile()) read += in->Read(5);
  EXPECT_EQ(read, expected);
  EXPECT_EQ(in->Read(5), "");
  EXPECT_THROW(in->Write("x"), IOException);
  EXPECT_EQ(in->LastErrorCode(), EBADF);
  in->Close();
  EXPECT_THROW(in->Read(1), IOException);
}

TEST_F(StreamTest, BinaryCreateReplacesOnlyWhenAsked) {
  put("taken", "old");
  try {
    // The flag allows replacing an existing file. Without it the call fails with EEXIST; with it a
    // folder is still refused, as the next check shows.
    BinaryStream::Create(*item("taken"), false);
    FAIL() << "replaced without being asked";
  } catch (const IOException& e) {
    EXPECT_EQ(e.ErrorNumber(), EEXIST);
  }
  fs::create_directory(root / "folder");
  EXPECT_THROW(BinaryStream::Create(*item("folder"), true), IOException);
  // The item's helper replaces an existing file without being asked.
  auto file = item("taken")->CreateBinaryFile();
  ASSERT_NE(file, nullptr);
  file->Write("new");
  file->Close();
  EXPECT_EQ(contentsOf(root / "taken"), "new");
}

}  // namespace
