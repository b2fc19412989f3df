/*
 * Checks conversions between paths and the older Mac ways to name a file: 80-byte FSRefs, FSSpecs,
 * POSIX paths and alias data. An FSRef carries a token that leads back to a path, while alias
 * bytes can find their target again after its folder has moved. References and alias bytes that
 * name no file convert to an empty result, but a null FSRef pointer raises. The alias tests share
 * a fixture with one small file in a scratch folder.
 */
#include "native/core/FileManager.h"

#include "native/core/FSAliasRecord.h"
#include "platform/framework/runtime/Exceptions.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace FileManager;

TEST(FSRef, HoldsExactlyEightyBytes) {
  FSRef zero;
  EXPECT_TRUE(zero.IsValid());
  EXPECT_EQ(*zero.Operator_Convert(), Carbon::FSRefBytes{});
  // Zero bytes form a valid reference that leads to no file, whereas a reference made from
  // std::nullopt is not even valid.
  EXPECT_FALSE(zero.FolderItem());

  const auto token = Carbon::FileReferenceTable::Token("/tmp/a");
  for (std::size_t size : {0u, 1u, 63u, 79u, 81u, 160u}) {
    std::vector<std::uint8_t> block(size);
    // The block starts with bytes of a real token, so its size alone is the reason for the
    // refusal.
    std::copy_n(token.begin(), std::min(size, token.size()), block.begin());
    EXPECT_THROW(FSRef{std::span<const std::uint8_t>(block)}, InvalidArgumentException) << size;
  }
  EXPECT_EQ(FSRef(std::span<const std::uint8_t>(token)).FolderItem(), fs::path("/tmp/a"));
  EXPECT_FALSE(FSRef(std::nullopt).IsValid());
}

TEST(FileManager, FilesAndReferencesConvertBothWays) {
  // At 214 characters this path cannot fit into 80 bytes, so the reference has to stand for a path
  // kept elsewhere. The same path must give the same bytes again.
  const fs::path file = "/srv/data/" + std::string(200, 'n') + ".txt";
  auto ref = GetFSRefFromFolderItem(file);
  ASSERT_TRUE(ref->IsValid());
  EXPECT_EQ(GetFolderItemFromFSRef(ref), file);
  EXPECT_EQ(*GetFSRefFromFolderItem(file)->Operator_Convert(), *ref->Operator_Convert());

  auto none = GetFSRefFromFolderItem("");
  EXPECT_FALSE(none->IsValid()) << "no file is not the application's folder";

  const auto zero = nullFSRef();
  ASSERT_TRUE(zero->IsValid());
  EXPECT_EQ(nullFSRef(), zero) << "one object for the process";
  EXPECT_TRUE(std::ranges::all_of(*zero->Operator_Convert(), [](std::uint8_t b) { return b == 0; }));
  EXPECT_FALSE(GetFolderItemFromFSRef(zero));
  EXPECT_FALSE(GetFolderItemFromFSRef(none));
  EXPECT_THROW(GetFolderItemFromFSRef(nullptr), NilObjectException);
}

TEST(FileManager, AVolumeFSSpecNamesTheStartUpVolumeAndDeeperOnesNeedFSMakeFSSpec) {
  FSSpec volume{};
  volume.vRefNum = kStartupVolumeRefNum;
  // With parID 1 the spec names the volume itself, so the volume number alone decides the result.
  volume.parID = 1;
  EXPECT_EQ(GetFolderItemFromFSSpec(volume), fs::path("/"));
  volume.name.length = 63;  // the name of a volume FSSpec is not read
  EXPECT_EQ(GetFolderItemFromFSSpec(volume), fs::path("/"));
  volume.vRefNum = 7;
  EXPECT_EQ(GetFolderItemFromFSSpec(volume), std::nullopt) << "no mounted volume has that number";

  FSSpec below{};
  below.vRefNum = kStartupVolumeRefNum;
  below.parID = 2;
  try {
    GetFolderItemFromFSSpec(below);
    ADD_FAILURE() << "no error";
  } catch (const FunctionNotFoundException& e) {
    EXPECT_NE(e.Message().find("FSMakeFSSpec"), std::string::npos);
    EXPECT_NE(e.Message().find("Carbon.framework"), std::string::npos);
  }
}

TEST(FileManager, NativePathsAndItemsConvertBothWays) {
  EXPECT_EQ(POSIXPath("/srv/a b/c.txt"), "/srv/a b/c.txt");
  EXPECT_THROW(POSIXPath(""), NilObjectException);
  EXPECT_EQ(GetFolderItemFromPOSIXPath("/no/such/file"), fs::path("/no/such/file")) << "need not exist";
  EXPECT_EQ(GetFolderItemFromPOSIXPath(""), std::nullopt);
}

class AliasTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder / "base");
    target = folder / "base/file.txt";
    // The temporary stream closes at the end of the statement, so the content is on disk before a
    // test makes an alias.
    std::ofstream(target) << "content";
  }
  // Must be declared before folder, whose initialiser calls its path().
  testing_support::ScratchFolder temporary{"alias"};
  fs::path folder = temporary.path(), target;
};

TEST_F(AliasTest, ARecordOfAMissingTargetHoldsNothing) {
  for (const fs::path& missing : {fs::path(), folder / "missing"}) {
    FSAliasRecord record(missing);
    EXPECT_TRUE(record.IsNil());
    EXPECT_EQ(record.Size(), 0u);
    EXPECT_FALSE(record.MemoryBlock());
    EXPECT_FALSE(record.FolderItem({}, 1));
  }
}

TEST_F(AliasTest, AliasBytesResolveToTheFileAfterAMove) {
  FSAliasRecord record(target, folder / "base");
  ASSERT_FALSE(record.IsNil());
  auto bytes = record.MemoryBlock();
  ASSERT_TRUE(bytes);
  EXPECT_EQ(record.Size(), bytes->size());
  EXPECT_EQ(record.Operator_Convert(), bytes);
  EXPECT_EQ(record.FolderItem({}, 1), target);

  fs::rename(folder / "base", folder / "moved");
  // Given the new base folder, the file is found by its place relative to it; without a base the
  // recorded path comes back.
  EXPECT_EQ(GetFolderItemFromAliasData(bytes, folder / "moved", 1), folder / "moved/file.txt");
  EXPECT_EQ(GetFolderItemFromAliasData(bytes, {}, 1), target) << "the recorded path, though it no longer exists";
}

TEST_F(AliasTest, BytesThatAreNoAliasResolveToNothing) {
  const std::vector<std::uint8_t> cases[] = {{}, {'G', 'R', 'a', 'l'}, std::vector<std::uint8_t>(200, 0xff)};
  // Malformed bytes and absent ones alike give nothing, without an exception.
  for (const auto& bytes : cases) EXPECT_FALSE(GetFolderItemFromAliasData(bytes, folder, 1));
  EXPECT_FALSE(GetFolderItemFromAliasData(std::nullopt, folder, 1));
}

TEST_F(AliasTest, AliasInformationNamesTheTargetItsVolumeAndItsPath) {
  HFSUniStr255 targetName{}, volumeName{};
  std::string path = "untouched";
  // The 99, the 5 and "untouched" are marks: success must replace them with zeros and the path,
  // while the failing call below returns -50 and leaves the path alone. Absent data raises instead
  // of returning a code.
  std::uint32_t which = 99;
  FSAliasInfo info{};
  info.nodeID = 5;
  ASSERT_EQ(FSCopyAliasInfo(FSAliasRecord(target).MemoryBlock(), targetName, volumeName, path, which, info), 0);
  EXPECT_EQ(std::u16string(targetName.unicode, targetName.length), u"file.txt");
  EXPECT_EQ(std::u16string(volumeName.unicode, volumeName.length), u"/");
  EXPECT_EQ(path, target.string());
  EXPECT_EQ(which, 0u);
  EXPECT_EQ(info.nodeID, 0u);

  path = "untouched";
  EXPECT_EQ(FSCopyAliasInfo(std::vector<std::uint8_t>{'G', 'R'}, targetName, volumeName, path, which, info), -50);
  EXPECT_EQ(path, "untouched");
  EXPECT_THROW(FSCopyAliasInfo(std::nullopt, targetName, volumeName, path, which, info), NilObjectException);
}

}  // namespace
