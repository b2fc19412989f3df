/*
 * Tests the file system item class against real files in the fixture's root folder, reached
 * through the fixture's folder object and its item and put helpers. Operations that change the
 * disk return nothing; their outcome is read from LastErrorCode on the item they were called on, 0
 * or an errno value, so it has to be checked before that item's next operation. Most tests then
 * look at the disk by std::filesystem as well, so that an item's own answer is not the only
 * evidence. Permission and ownership tests run their checks as an unprivileged user.
 */
#include "platform/framework/files/FolderItem.h"
#include "tests/platform/framework/FileFixture.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/Unprivileged.h"
#include "tests/support/UserLocales.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

namespace {

using FolderItemTest = FileFixture;
namespace fs = std::filesystem;

TEST_F(FolderItemTest, ChildRefusesNamesThatLeaveTheFolder) {
  // A child must be exactly one entry below the folder, so separators and the dot names are
  // refused. The last name is built with its length, since the literal alone would stop at the NUL
  // and pass as "a".
  for (const std::string& name : {std::string(""), std::string("."), std::string(".."), std::string("a/b"),
                                  std::string("/etc"), std::string("../x"), std::string("a\0b", 3)})
    EXPECT_EQ(folder->Child(name), nullptr) << "name: " << name;
  // Dots, spaces and brackets are fine as long as the whole name is not "." or "..".
  for (const std::string name : {"..a", ".hidden", "a b", "x..", "[Magnet] Show- Part 1 - 2.inetloc"}) {
    auto child = folder->Child(name);
    ASSERT_NE(child, nullptr) << name;
    EXPECT_EQ(child->Name(), name);
    EXPECT_EQ(child->Parent()->NativePath(), folder->NativePath());
  }
}

// The same in every locale: UTF-8's bytes are no letters of a URL where a Latin-1 locale takes them for some.
TEST_F(FolderItemTest, PathFormsEscapeWhatTheirReadersTreatSpecially) {
  if (const auto missing = testing_support::UnbuiltLocales()) GTEST_SKIP() << *missing;
  // The two forms escape differently: the shell path puts a backslash before special ASCII
  // characters and keeps UTF-8 bytes, while the URL writes those bytes as percent codes. So C3 A9
  // becomes %C3%A9 only in the URL, and a tilde is escaped only for the shell.
  struct Case {
    std::string name, shell, url;
  } cases[] = {
      {"plain-name_1.txt", "plain-name_1.txt", "plain-name_1.txt"},
      {"a b", "a\\ b", "a%20b"},
      {"it's $(rm -rf) \"q\"", "it\\'s\\ \\$\\(rm\\ -rf\\)\\ \\\"q\\\"", "it%27s%20%24%28rm%20-rf%29%20%22q%22"},
      {"caf\xC3\xA9&;|*", "caf\xC3\xA9\\&\\;\\|\\*", "caf%C3%A9%26%3B%7C%2A"},
      {"\xC3\xAA\xC3\x9F~", "\xC3\xAA\xC3\x9F\\~", "%C3%AA%C3%9F~"},
  };
  for (const std::string& locale : testing_support::UserLocales()) {
    const testing_support::ScopedLocale in(locale);
    for (const auto& c : cases) {
      auto child = folder->Child(c.name);
      EXPECT_EQ(child->NativePath(), (root / c.name).string());
      EXPECT_EQ(child->ShellPath(), folder->ShellPath() + "/" + c.shell);
      EXPECT_EQ(child->URLPath(), "file://" + root.string() + "/" + c.url);
    }
  }
  // The folder has to exist first: the URL of a folder on disk ends in a slash, which the children
  // above, never created, do not get.
  fs::create_directory(root / "sub dir");
  EXPECT_EQ(item("sub dir")->URLPath(), "file://" + root.string() + "/sub%20dir/");
}

TEST_F(FolderItemTest, PathsAreAbsoluteAndTheRootHasNoParent) {
  // A trailing slash is dropped; otherwise the name would come out empty instead of "sub".
  FolderItem withSlash(root.string() + "/sub/");
  EXPECT_EQ(withSlash.NativePath(), (root / "sub").string());
  EXPECT_EQ(withSlash.Name(), "sub");
  FolderItem relative("some/file");
  EXPECT_EQ(relative.NativePath(), (fs::current_path() / "some/file").string());
  FolderItem top("/");
  EXPECT_EQ(top.Parent(), nullptr);
  EXPECT_EQ(top.NativePath(), "/");
  EXPECT_EQ(GetFolderItem(""), nullptr);
  // Four bytes with a NUL among them: refused rather than cut short to "/a".
  EXPECT_EQ(GetFolderItem(std::string("/a\0b", 4)), nullptr);
  EXPECT_EQ(GetFolderItem("/tmp/x")->NativePath(), "/tmp/x");
}

TEST_F(FolderItemTest, ListsEntriesSortedByNameFromOne) {
  put("b.plist", "b");
  put(".hidden", "h");
  put("a.plist", "a");
  fs::create_directory(root / "c");
  // Hidden entries and folders count too. Items are numbered from 1, so with four entries 0 and 5
  // are both out of range and give null.
  ASSERT_EQ(folder->Count(), 4);
  std::vector<std::string> names;
  for (int i = 1; i <= folder->Count(); ++i) names.push_back(folder->Item(i)->Name());
  EXPECT_EQ(names, (std::vector<std::string>{".hidden", "a.plist", "b.plist", "c"}));
  EXPECT_FALSE(folder->Item(1)->Visible());
  EXPECT_TRUE(folder->Item(2)->Visible());
  EXPECT_EQ(folder->Item(0), nullptr);
  EXPECT_EQ(folder->Item(5), nullptr);
  EXPECT_EQ(item("a.plist")->Count(), 0);
  EXPECT_EQ(item("a.plist")->Item(1), nullptr);
  EXPECT_EQ(item("missing")->Count(), 0);
  std::vector<std::string> listed;
  for (const auto& entry : folder->Items()) listed.push_back(entry->Name());
  EXPECT_EQ(listed, names) << "all at once, in the same order";
  EXPECT_TRUE(item("a.plist")->Items().empty());
  EXPECT_TRUE(item("missing")->Items().empty());
}

TEST_F(FolderItemTest, AnswersWhatTheFileSystemHolds) {
  put("five", "12345");
  fs::create_directory(root / "sub");
  auto file = item("five"), sub = item("sub"), missing = item("missing");
  EXPECT_TRUE(file->Exists());
  EXPECT_FALSE(file->Directory());
  EXPECT_EQ(file->Length(), 5);
  EXPECT_TRUE(sub->Directory());
  // A folder's length is reported as 0, whatever size the file system records for it.
  EXPECT_EQ(sub->Length(), 0);
  EXPECT_FALSE(missing->Exists());
  EXPECT_FALSE(missing->IsReadable());
  EXPECT_FALSE(missing->IsWriteable());
  EXPECT_EQ(missing->Length(), 0);
  EXPECT_FALSE(missing->CreationDate().has_value());
  // -1 tells a missing item from one whose permission bits are all off, which would be 0.
  EXPECT_EQ(missing->Permissions(), -1);

  auto now = std::chrono::system_clock::now();
  ASSERT_TRUE(file->CreationDate().has_value());
  EXPECT_LT(std::chrono::abs(*file->CreationDate() - now), std::chrono::seconds(5));

  file->Permissions(0640);
  EXPECT_EQ(file->LastErrorCode(), 0);
  EXPECT_EQ(file->Permissions(), 0640);
  EXPECT_TRUE(file->IsReadable());
  EXPECT_TRUE(file->IsWriteable());
}

TEST_F(FolderItemTest, WriteableFollowsThePermissionBits) {
  // Root may write to a file whatever its permission bits say, so the check would fail if the
  // tests ran as root without this.
  const testing_support::Unprivileged user;
  user.run([&] {
    std::ofstream(user.folder() / "locked") << "x";
    const auto locked = FolderItem(user.folder()).Child("locked");
    EXPECT_TRUE(locked->IsWriteable());
    locked->Permissions(0444);
    EXPECT_FALSE(locked->IsWriteable());
    EXPECT_TRUE(locked->IsReadable());
  });
}

TEST_F(FolderItemTest, ExecutableFollowsThePermissionBitsAndOwnerTheItemItself) {
  const testing_support::Unprivileged user;
  // Made by this process: the user's own in the child only when the child made it.
  std::ofstream(user.folder() / "theirs") << "x";
  user.run([&] {
    std::ofstream(user.folder() / "tool") << "#!/bin/sh\n";
    const FolderItem folder(user.folder());
    const auto tool = folder.Child("tool");
    tool->Permissions(0644);
    EXPECT_FALSE(tool->IsExecutable());
    tool->Permissions(0755);
    EXPECT_TRUE(tool->IsExecutable());
    // For a folder the execute bit means it may be entered.
    EXPECT_TRUE(folder.IsExecutable());
    EXPECT_FALSE(folder.Child("missing")->IsExecutable());

    EXPECT_TRUE(tool->OwnedByUser());
    EXPECT_TRUE(folder.OwnedByUser());
    EXPECT_FALSE(folder.Child("theirs")->OwnedByUser());
    EXPECT_FALSE(folder.Child("missing")->OwnedByUser());
    // A link of the user's own to what is not: the link is what is asked about.
    std::filesystem::create_symlink(user.folder() / "theirs", user.folder() / "link");
    EXPECT_TRUE(folder.Child("link")->OwnedByUser());
  });
}

TEST_F(FolderItemTest, CreatesFoldersAndReportsFailures) {
  auto sub = item("sub");
  sub->CreateAsFolder();
  EXPECT_EQ(sub->LastErrorCode(), 0);
  EXPECT_TRUE(sub->Directory());
  // Creating a folder that is already there is an error, not a silent success.
  sub->CreateAsFolder();
  EXPECT_EQ(sub->LastErrorCode(), EEXIST);
  // Only the last folder of a path is created; a missing parent gives ENOENT and is not made on
  // the way.
  auto deep = item("missing")->Child("deeper");
  deep->CreateAsFolder();
  EXPECT_EQ(deep->LastErrorCode(), ENOENT);
  EXPECT_FALSE(item("missing")->Exists());
}

TEST_F(FolderItemTest, DeletesOneEntryAndNeverFollowsALink) {
  const testing_support::ScratchFolder outsideScratch("outside");
  auto outside = outsideScratch.path();
  std::ofstream(outside / "precious") << "keep";
  // The link itself is the item: it exists but is neither a folder nor listed as one, although its
  // target is. Code that walks a tree by Directory and Count therefore stays inside it.
  fs::create_directory_symlink(outside, root / "link");
  auto link = item("link");
  EXPECT_TRUE(link->Exists());
  EXPECT_FALSE(link->Directory());
  EXPECT_EQ(link->Count(), 0);
  link->Delete();
  EXPECT_EQ(link->LastErrorCode(), 0);
  // symlink_status looks at the link and not through it, so this proves that the link itself is
  // gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(root / "link")));
  EXPECT_TRUE(fs::exists(outside / "precious"));

  fs::create_directory(root / "full");
  put("full/inner", "x");
  auto full = item("full");
  full->Delete();
  // Delete does not recurse. A caller has to remove the contents first, as the next lines do.
  EXPECT_EQ(full->LastErrorCode(), ENOTEMPTY);
  EXPECT_TRUE(fs::exists(root / "full/inner"));
  full->Child("inner")->Delete();
  full->Delete();
  EXPECT_EQ(full->LastErrorCode(), 0);
  EXPECT_FALSE(full->Exists());
  full->Delete();
  EXPECT_EQ(full->LastErrorCode(), ENOENT);
}

TEST_F(FolderItemTest, CopiesWithoutReplacing) {
  put("source", "contents");
  // An unusual mode, so that finding 0750 on the copy shows it was carried over and is not a
  // default.
  fs::permissions(root / "source", fs::perms(0750));
  fs::create_directory(root / "into");
  put("taken", "old");

  auto source = item("source");
  // A destination that is an existing folder receives the file under its own name; one that does
  // not exist, like "copy" below, is taken as the full path of the new file.
  source->CopyFileTo(*item("into"));
  EXPECT_EQ(source->LastErrorCode(), 0);
  EXPECT_EQ(contentsOf(root / "into/source"), "contents");
  EXPECT_EQ(item("into")->Child("source")->Permissions(), 0750);
  source->CopyFileTo(*item("copy"));
  EXPECT_EQ(contentsOf(root / "copy"), "contents");
  source->CopyFileTo(*item("taken"));
  // The error is kept by the source, on which the copy was called, not by the destination.
  EXPECT_EQ(source->LastErrorCode(), EEXIST);
  EXPECT_EQ(contentsOf(root / "taken"), "old");
  // Only files can be copied; a folder is refused with EISDIR.
  auto into = item("into");
  into->CopyFileTo(*item("elsewhere"));
  EXPECT_EQ(into->LastErrorCode(), EISDIR);
}

TEST_F(FolderItemTest, RenamesInPlace) {
  fs::create_directory(root / "Old.app");
  auto bundle = item("Old.app");
  // Setting the name renames within the same parent, so a name with a path in it is refused before
  // it can move the item elsewhere.
  bundle->Name("../escape");
  EXPECT_EQ(bundle->LastErrorCode(), EINVAL);
  put("Taken.app", "");
  bundle->Name("Taken.app");
  EXPECT_EQ(bundle->LastErrorCode(), EEXIST);
  bundle->Name("New.app");
  EXPECT_EQ(bundle->LastErrorCode(), 0);
  // After a successful rename the same object stands for the new path, so callers need not look it
  // up again.
  EXPECT_EQ(bundle->Name(), "New.app");
  EXPECT_TRUE(fs::is_directory(root / "New.app"));
  EXPECT_FALSE(fs::exists(root / "Old.app"));
}

TEST_F(FolderItemTest, SavedReferenceFindsTheItemAgain) {
  put("kept", "x");
  auto found = FolderItem::FromSaveInfo(item("kept")->SaveInfo());
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->NativePath(), item("kept")->NativePath());
  // Saving a missing item does not fail by itself; its reference just leads to no item.
  EXPECT_EQ(FolderItem::FromSaveInfo(item("gone")->SaveInfo()), nullptr);
  EXPECT_EQ(FolderItem::FromSaveInfo(""), nullptr);
}

}  // namespace
