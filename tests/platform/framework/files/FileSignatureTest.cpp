/*
 * Checks that a file's signature, made of values such as size, inode and modification time, stays
 * equal while the file is untouched and differs after a change. The first test alters one file
 * step by step, comparing each signature with the one before: it grows, gets another time, then is
 * replaced. The others check that a link yields its target's signature and that anything but a
 * plain file yields none.
 */
#include "platform/framework/files/FileSignature.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(FileSignature, StaysWhileTheFileStaysAndChangesWithIt) {
  const testing_support::ScratchFolder scratch("signature");
  const fs::path file = scratch.path() / "history.plist";
  std::ofstream(file) << "first";
  const auto first = FileSignature::Of(file);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->size, 5);
  EXPECT_EQ(FileSignature::Of(file), first);

  std::ofstream(file, std::ios::app) << " and more";
  const auto grown = FileSignature::Of(file);
  ASSERT_TRUE(grown.has_value());
  EXPECT_NE(grown, first);
  // The 5 bytes of "first" and the 9 appended ones.
  EXPECT_EQ(grown->size, 14);

  // The same bytes with another time of change.
  fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1));
  // Size and inode are the same as before, so the time alone, 3600 seconds earlier, has to make
  // the signatures differ.
  const auto rewritten = FileSignature::Of(file);
  ASSERT_TRUE(rewritten.has_value());
  EXPECT_NE(rewritten, grown);
  EXPECT_EQ(rewritten->inode, grown->inode);
  EXPECT_EQ(rewritten->modifiedSeconds + 3600, grown->modifiedSeconds);

  // Another file put in its place.
  std::ofstream(scratch.path() / "new") << "other";
  // Both files exist until the rename, so they cannot share an inode number.
  fs::rename(scratch.path() / "new", file);
  const auto replaced = FileSignature::Of(file);
  ASSERT_TRUE(replaced.has_value());
  EXPECT_NE(replaced->inode, rewritten->inode);
}

TEST(FileSignature, FollowsALinkToAPlainFile) {
  const testing_support::ScratchFolder scratch("signature");
  std::ofstream(scratch.path() / "target") << "bytes";
  fs::create_symlink(scratch.path() / "target", scratch.path() / "link");
  EXPECT_EQ(FileSignature::Of(scratch.path() / "link"), FileSignature::Of(scratch.path() / "target"));
}

TEST(FileSignature, IsNoneForWhatIsNoPlainFile) {
  const testing_support::ScratchFolder scratch("signature");
  fs::create_directory(scratch.path() / "folder");
  fs::create_symlink(scratch.path() / "gone", scratch.path() / "dangling");
  const fs::path socketFile = scratch.path() / "socket";
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The last byte is left out of the copy and stays zero from the initialisation, which ends the
  // path.
  socketFile.native().copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  for (const fs::path& item : {scratch.path() / "missing", scratch.path() / "folder", scratch.path() / "dangling",
                               socketFile, fs::path()})
    EXPECT_FALSE(FileSignature::Of(item).has_value()) << item;
  close(listener);
}

}  // namespace
