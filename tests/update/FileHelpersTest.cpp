/*
 * Checks the file helpers against real files: hashing, temporary folders, the list of leftovers,
 * the writability walk, recursive deletion and the held installer. The cases build small trees
 * inside a test folder, call one helper and then look at the disk. Cases that depend on permission
 * bits run inside the unprivileged user's run(), because those bits do not bind root. The
 * leftovers folder, the bundle folder and the pending installer are process-wide, so a test that
 * sets one clears it before it ends.
 */
#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/runtime/Crypto.h"
#include "platform/framework/runtime/EncodingFunctions.h"
#include "platform/framework/files/FolderItem.h"
#include "tests/support/Unprivileged.h"
#include "tests/update/TestFolder.h"
#include "update/FileHelpers.h"
#include "update/UpdateInitiater.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <gtest/gtest.h>
#include <strings.h>

namespace {

namespace fs = std::filesystem;
using update_testing::TestFolder;

std::shared_ptr<FolderItem> item(const fs::path& path) { return std::make_shared<FolderItem>(path); }

// Returns the path so that a call can be nested in the helper under test. The stream is a
// temporary: it is flushed and closed at the end of its statement, so the bytes are in the file
// before the path is returned.
fs::path writeFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

TEST(HashOfFile, IsTheMD5DigestOfTheWholeFile) {
  const TestFolder test;
  const auto folder = test.Make("hash");
  // Compared without regard to case, since only the digest matters here and not the case of its
  // hex digits. An empty file has a digest of its own and must not be taken for one that cannot be
  // read, which gives "".
  EXPECT_EQ(strcasecmp(Tide::HashOfFile(item(writeFile(folder / "empty", ""))).c_str(),
                       "d41d8cd98f00b204e9800998ecf8427e"),
            0);
  std::string large(2500000, '\0');  // read in three pieces
  // The bytes repeat only every 251 places, as 7 and the prime 251 share no factor. Pieces of a
  // size that is not a multiple of 251 therefore start at different values, and a piece read
  // twice, skipped or swapped would change the digest.
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7 % 251);
  EXPECT_EQ(Tide::HashOfFile(item(writeFile(folder / "large", large))), EncodeHex(MD5(large)));
}

TEST(HashOfFile, IsEmptyForWhatCannotBeRead) {
  const TestFolder test;
  const auto folder = test.Make("unhashed");
  // No file, a missing file and a folder all give the empty string instead of an exception, so a
  // caller has to test for "" before comparing digests.
  EXPECT_EQ(Tide::HashOfFile(nullptr), "");
  EXPECT_EQ(Tide::HashOfFile(item(folder / "missing")), "");
  EXPECT_EQ(Tide::HashOfFile(item(folder)), "");
  const testing_support::Unprivileged user;
  // Root may read a file of mode 0, so this case would fail without the change of user.
  user.run([&] {
    const auto locked = writeFile(user.folder() / "locked", "secret");
    chmod(locked.c_str(), 0);
    EXPECT_EQ(Tide::HashOfFile(item(locked)), "");
  });
}

TEST(GetTemporaryFolder, MakesANewFolderPrivateToTheUser) {
  const TestFolder test;
  const auto first = Tide::GetTemporaryFolder();
  const auto second = Tide::GetTemporaryFolder();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->NativePath(), second->NativePath());
  struct stat info{};
  ASSERT_EQ(lstat(first->NativePath().c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  // The mask 07777 drops the file type and keeps the setuid, setgid and sticky bits beside the
  // permissions, so 0700 also means that none of those three is set. lstat is used so that a link
  // to a folder would not pass for one.
  EXPECT_EQ(info.st_mode & 07777, 0700u);
  EXPECT_EQ(info.st_uid, getuid());
  EXPECT_EQ(first->Count(), 0);
}

TEST(Leftovers, TheNextStartRemovesTheListedUpdateFoldersAndNothingElse) {
  const TestFolder test;
  const auto support = item(test.Make("support"));
  // Names the folder whose Tide_Leftovers file holds the list. RecordLeftover takes no such
  // folder, so this call has to come before it.
  Tide::KeepLeftoversIn(support);
  const auto interrupted = Tide::GetTemporaryFolder();
  writeFile(interrupted->Path() / "decompressed/Gullrake/gullrake", "x");
  Tide::RecordLeftover(interrupted);
  // Listed by hand: a folder that is not of the update kind, and a link to one that is.
  const fs::path other = test.Make("keep-me");
  // Made but not recorded. It is listed only through the link below, so its survival shows that
  // the link was not followed.
  const auto target = Tide::GetTemporaryFolder();
  const fs::path link = test.Root() / "update-link";
  fs::create_directory_symlink(target->Path(), link);
  // Opened for appending, because the entry of the interrupted update must stay in the list beside
  // the two new lines.
  std::ofstream(support->Path() / "Tide_Leftovers", std::ios::app) << other.string() << "\n" << link.string() << "\n";

  Tide::KeepLeftoversIn(support);  // the next start
  EXPECT_FALSE(fs::exists(interrupted->Path()));
  EXPECT_TRUE(fs::exists(other));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::exists(target->Path()));
  std::ifstream listed(support->Path() / "Tide_Leftovers");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(listed), {}), "") << "a new list is started";
  // Ends the recording, as the setting would otherwise outlive this test and its folder.
  Tide::KeepLeftoversIn(nullptr);
}

TEST(IsWriteableRecursive, FindsAReadOnlyEntryDeepDown) {
  EXPECT_FALSE(Tide::IsWriteableRecursive(nullptr));
  const testing_support::Unprivileged user;
  user.run([&] {
    const auto& folder = user.folder();
    EXPECT_TRUE(Tide::IsWriteableRecursive(item(writeFile(folder / "file", "x"))));
    fs::create_directory(folder / "empty");
    EXPECT_TRUE(Tide::IsWriteableRecursive(item(folder / "empty")));
    const auto deep = writeFile(folder / "tree/a/b/c/file", "x");
    writeFile(folder / "tree/other", "x");
    EXPECT_TRUE(Tide::IsWriteableRecursive(item(folder / "tree")));
    // One read-only file four folders down is enough to turn the answer for the whole tree, so the
    // walk cannot stop at the top level.
    chmod(deep.c_str(), 0444);
    EXPECT_FALSE(Tide::IsWriteableRecursive(item(folder / "tree")));
  });
}

TEST(IsWriteableRecursive, NeverFollowsSymbolicLinks) {
  const TestFolder test;
  const auto folder = test.Make("links");
  fs::create_directories(folder / "bundle");
  fs::create_directory_symlink(folder / "bundle", folder / "bundle/loop");  // a walk that followed it would not end
  // Following this link would reach nothing, and a missing target cannot be written. The expected
  // true shows that a link does not count against the tree.
  fs::create_symlink("/nonexistent/target", folder / "bundle/dangling");
  EXPECT_TRUE(Tide::IsWriteableRecursive(item(folder / "bundle")));
}

TEST(DeleteRecursive, RemovesWhatItCanAndNeverLeavesTheTree) {
  const TestFolder test;
  const auto folder = test.Make("delete");
  const auto outside = writeFile(folder / "outside/keep", "precious");
  writeFile(folder / "tree/a/b/file", "x");
  writeFile(folder / "tree/top", "x");
  fs::create_directory_symlink(folder / "outside", folder / "tree/a/link");
  fs::create_symlink(outside, folder / "tree/filelink");
  Tide::DeleteRecursive(item(folder / "tree"));
  // symlink_status looks at the entry itself, so even a dangling link left under this name would
  // be noticed.
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "tree")));
  EXPECT_TRUE(fs::exists(outside));  // links are removed, not what they point to

  Tide::DeleteRecursive(nullptr);
  Tide::DeleteRecursive(item(folder / "missing"));
}

TEST(DeleteRecursive, LeavesAFolderItCannotEmptyAndItsAncestors) {
  const testing_support::Unprivileged user;
  user.run([&] {
    const auto& folder = user.folder();
    writeFile(folder / "tree/a/locked/file", "x");
    writeFile(folder / "tree/a/locked/inner/file", "x");
    writeFile(folder / "tree/a/loose", "x");
    writeFile(folder / "tree/sibling/file", "x");
    // Removing an entry needs write permission on the folder that holds it, so mode 0555 protects
    // what lies directly in "locked". Its subfolder "inner" is still writable and could be
    // emptied; that it is not shows that the deletion does not descend into a folder it cannot
    // change.
    chmod((folder / "tree/a/locked").c_str(), 0555);
    Tide::DeleteRecursive(item(folder / "tree"));
    EXPECT_TRUE(fs::exists(folder / "tree/a/locked/file"));
    EXPECT_TRUE(fs::exists(folder / "tree/a/locked/inner/file")) << "nothing inside it is removed either";
    EXPECT_FALSE(fs::exists(folder / "tree/a/loose"));
    EXPECT_FALSE(fs::exists(folder / "tree/sibling"));
  });
}

TEST(TrueExecutableFile, IsTheRunningBundle) {
  const TestFolder test;
  const auto bundle = test.Make("Some.app");
  System::SetBundleFolder(bundle);
  EXPECT_EQ(fs::path(Tide::TrueExecutableFile()->NativePath()), bundle);
  System::SetBundleFolder({});
}

// Counts into an int of the caller, which must outlive the object.
struct CountingInitiater : Tide::UpdateInitiater {
  explicit CountingInitiater(int& cancels) : cancels_(cancels) {}
  void Cancel() override { ++cancels_; }
  int& cancels_;
};

TEST(CancelUpdate, CancelsAndDropsTheHeldInstaller) {
  Tide::CancelUpdate();  // nothing held: nothing happens
  EXPECT_FALSE(Tide::PendingInitiater());
  int cancels = 0;
  auto initiater = std::make_shared<CountingInitiater>(cancels);
  Tide::StartUpdate(initiater);
  // The very object passed in is held. After the cancel below it has been told once and is held no
  // longer, although the test still owns a reference to it.
  EXPECT_EQ(Tide::PendingInitiater(), initiater);
  Tide::CancelUpdate();
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(Tide::PendingInitiater());
}

}  // namespace
