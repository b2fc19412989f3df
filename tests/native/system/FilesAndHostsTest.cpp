/*
 * Checks the wrappers for file handles, hosts and file wrappers against real files and real
 * lookups, comparing results with bytes on disk where it can. The helper functions write a small
 * file into the sandbox and turn returned data into text. The tests then cover the normal path and
 * the failure path: a null pointer, an empty string, a filled error or a framework exception,
 * depending on the member. Tests share no objects, but each sequence of calls on a handle depends
 * on the position left by the call before it.
 */
#include "native/foundation/NSData.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSError.h"
#include "native/services/NSURL.h"
#include "native/foundation/NSFileHandle.h"
#include "native/system/NSFileWrapper.h"
#include "native/system/NSHost.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace Cocoa;

// Puts the file in a folder of its own, so "read.txt" ends up as handles-read.txt/read.txt. The
// stream is a temporary that closes at the end of its statement, so the content is on disk before
// the path is returned.
fs::path fileWith(const std::string& name, const std::string& content) {
  const fs::path path = testing_support::Sandbox::current().makeFolder("handles-" + name) / name;
  std::ofstream(path) << content;
  return path;
}

// Null becomes "<null>" so that an expected "" proves an empty data object and not a missing one.
std::string bytesOf(const std::shared_ptr<NSData>& data) { return data == nullptr ? "<null>" : data->StringValue(); }

TEST(NSFileHandleTest, ReadsSeeksAndWritesAFile) {
  const fs::path path = fileWith("read.txt", "0123456789");
  auto handle = NSFileHandle::NewReadWriteHandle(path.string());
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(bytesOf(handle->Read(4)), "0123");
  EXPECT_EQ(handle->Offset(), 4u);
  // Offset with an argument seeks: position 8 of the ten digits leaves "89" to read.
  handle->Offset(8);
  EXPECT_EQ(bytesOf(handle->ReadAll()), "89");
  EXPECT_EQ(bytesOf(handle->Read(3)), "");
  EXPECT_EQ(handle->SeekToEndofFile(), 10u);
  // The position is 10 after the seek, so "AB" makes the file 12 bytes long. The null write adds
  // nothing, and truncating to 11 drops the B, which gives the text expected at the end.
  handle->Write(std::make_shared<NSData>(std::string("AB")));
  handle->Write(nullptr);
  handle->Truncate(11);
  handle->Synchronize();
  handle->Close();
  EXPECT_EQ(testing_support::readFile(path), "0123456789A");
}

TEST(NSFileHandleTest, MissingFileGivesNoHandle) {
  const std::string missing = (testing_support::Sandbox::current().root() / "missing.bin").string();
  EXPECT_EQ(NSFileHandle::NewReadHandle(missing), nullptr);
  EXPECT_EQ(NSFileHandle::NewReadWriteHandle(missing), nullptr);
}

TEST(NSFileHandleTest, ClosedHandleAndNegativeLengthRaiseTheFrameworkException) {
  auto handle = NSFileHandle::NewReadHandle(fileWith("closed.txt", "abc").string());
  ASSERT_NE(handle, nullptr);
  EXPECT_THROW(handle->Read(-1), OutOfBoundsException);
  // The refused length must not have moved the position.
  EXPECT_EQ(handle->Offset(), 0u);
  handle->Close();
  EXPECT_THROW(handle->Read(1), RuntimeException);
  EXPECT_THROW(handle->ReadAll(), RuntimeException);
  EXPECT_THROW(handle->Write(std::make_shared<NSData>(std::string("x"))), RuntimeException);
}

TEST(NSFileHandleTest, DescriptorHandleAndNullDevice) {
  auto null = NSFileHandle::Null();
  ASSERT_NE(null, nullptr);
  EXPECT_EQ(bytesOf(null->ReadAll()), "");
  NSFileHandle output(1, false);
  EXPECT_EQ(output.FileDescriptor(), 1);
  EXPECT_EQ(NSFileHandle::Stdout()->FileDescriptor(), 1);
}

TEST(NSHostTest, LocalMachineByNameAndAddress) {
  auto current = NSHost::CurrentHost();
  ASSERT_NE(current, nullptr);
  EXPECT_FALSE(current->Names().empty());
  auto byAddress = NSHost::GetByAddress("127.0.0.1");
  ASSERT_NE(byAddress, nullptr);
  const auto addresses = byAddress->Addresses();
  EXPECT_NE(std::find(addresses.begin(), addresses.end(), "127.0.0.1"), addresses.end());
  EXPECT_EQ(byAddress->Operator_Convert(), byAddress->Address());
  auto byName = NSHost::GetByName("localhost");
  ASSERT_NE(byName, nullptr);
  // The hosts come from separate lookups, so 0 means that the comparison looks at the host and not
  // at the pointer. A null argument orders first, giving 1.
  EXPECT_EQ(byName->Operator_Compare(byAddress), 0);
  EXPECT_EQ(byName->Operator_Compare(nullptr), 1);
  // The top-level domain invalid is reserved, so this name cannot resolve.
  EXPECT_EQ(NSHost::GetByName("no-such-host.invalid"), nullptr);
}

TEST(NSFileWrapperTest, FolderOfChildrenWrittenAndReadBack) {
  NSFileWrapper folder(NSDictionary::Create());
  ASSERT_NE(folder.Id(), nullptr);
  EXPECT_TRUE(folder.isDirectory());
  EXPECT_EQ(folder.AddRegularFile(std::make_shared<NSData>(std::string("one")), "a.txt"), "a.txt");
  // A second child with a taken name is kept under a different one, and the returned name is also
  // its file name on disk, as the read of target / second confirms.
  const std::string second = folder.AddRegularFile(std::make_shared<NSData>(std::string("two")), "a.txt");
  EXPECT_NE(second, "a.txt");
  EXPECT_FALSE(second.empty());

  const fs::path target = testing_support::Sandbox::current().makeFolder("wrappers") / "out";
  std::shared_ptr<NSError> error;
  auto url = std::make_shared<NSURL>(std::make_shared<FolderItem>(target));
  ASSERT_TRUE(folder.Write(url, 0, nullptr, error));
  EXPECT_EQ(error, nullptr);
  EXPECT_EQ(testing_support::readFile(target / "a.txt"), "one");
  EXPECT_EQ(testing_support::readFile(target / second), "two");

  NSFileWrapper read(url, 0, error);
  ASSERT_NE(read.Id(), nullptr);
  auto children = read.FileWrappers();
  ASSERT_NE(children, nullptr);
  EXPECT_EQ(children->Count(), 2);
  EXPECT_TRUE(read.MatchesContents(url));
}

TEST(NSFileWrapperTest, NamesThatLeaveTheFolderAreRefused) {
  const fs::path parent = testing_support::Sandbox::current().makeFolder("escape");
  // Covers a path through the parent, the bare parent and a nested path. The name is tried both as
  // an argument and as the preferred name of a child, and an empty string signals refusal.
  for (const std::string name : {"../escaped.txt", "..", "sub/inner.txt"}) {
    SCOPED_TRACE(name);
    NSFileWrapper folder(NSDictionary::Create());
    EXPECT_EQ(folder.AddRegularFile(std::make_shared<NSData>(std::string("x")), name), "");
    auto child = std::make_shared<NSFileWrapper>(std::make_shared<NSData>(std::string("y")));
    child->PreferredFilename(name);
    EXPECT_EQ(folder.AddFileWrapper(child), "");
    std::shared_ptr<NSError> error;
    folder.Write(std::make_shared<NSURL>(std::make_shared<FolderItem>(parent / "inside")), 0, nullptr, error);
  }
  // The wrapper is written to parent/inside, so "../escaped.txt" would have landed exactly here.
  EXPECT_FALSE(fs::exists(parent / "escaped.txt"));
  EXPECT_FALSE(fs::exists(parent / "inside/sub"));
}

TEST(NSFileWrapperTest, RegularFileHasNoChildrenAndMissingFileReportsAnError) {
  NSFileWrapper file(std::make_shared<NSData>(std::string("content")));
  EXPECT_TRUE(file.isRegularFile());
  EXPECT_EQ(file.FileWrappers(), nullptr);
  EXPECT_EQ(bytesOf(file.RegularFileContents()), "content");

  std::shared_ptr<NSError> error;
  auto missing = std::make_shared<NSURL>(
      std::make_shared<FolderItem>(testing_support::Sandbox::current().root() / "no-such-file"));
  NSFileWrapper unread(missing, 0, error);
  // A failed read does not throw from the constructor; it shows as a null Id together with a
  // filled error.
  EXPECT_EQ(unread.Id(), nullptr);
  EXPECT_NE(error, nullptr);
}

}  // namespace
