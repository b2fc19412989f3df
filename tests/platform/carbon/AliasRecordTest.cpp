/*
 * Checks that alias records survive encoding, reject damaged bytes and still resolve after files
 * change. Each test starts from a real file in a scratch folder and records it relative to "base",
 * so a record holds both an absolute path and "sub/target.txt". The later tests encode first, then
 * move, copy or delete files, and decode to see which path Resolve picks.
 */
#include "platform/carbon/AliasRecord.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using Carbon::AliasRecord;

class AliasRecordTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = scratch.path();
    fs::create_directories(folder / "base/sub");
    target = folder / "base/sub/target.txt";
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // record is made.
    std::ofstream(target) << "target";
  }
  testing_support::ScratchFolder scratch{"aliases"};
  fs::path folder, target;
};

TEST_F(AliasRecordTest, EncodedRecordDecodesToTheSameTarget) {
  auto record = AliasRecord::Make(target, folder / "base");
  ASSERT_TRUE(record);
  auto bytes = record->Encode();
  auto decoded = AliasRecord::Decode(bytes);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->AbsolutePath(), target);
  EXPECT_EQ(decoded->RelativePath(), "sub/target.txt");
  // Encoding again must give identical bytes, so no field is lost or altered in decoding.
  EXPECT_EQ(decoded->Encode(), bytes);
  EXPECT_EQ(decoded->Resolve(), target);
}

TEST_F(AliasRecordTest, ARecordNeedsAnExistingTarget) {
  EXPECT_FALSE(AliasRecord::Make(folder / "missing"));
  EXPECT_FALSE(AliasRecord::Make(""));
}

TEST_F(AliasRecordTest, DecodeRefusesMalformedBytes) {
  const auto good = AliasRecord::Make(target, folder / "base")->Encode();
  // Works on a fresh copy each time, so every edited case carries just one change.
  auto edit = [&](auto change) {
    auto bytes = good;
    change(bytes);
    return bytes;
  };
  // The absolute path starts at byte 32, so 31 bytes cannot even reach it. Four 0xff bytes make
  // the length 4294967295 in either byte order.
  const std::vector<std::uint8_t> cases[] = {
      {},
      std::vector<std::uint8_t>(good.begin(), good.begin() + 31),
      std::vector<std::uint8_t>(good.begin(), good.end() - 1),
      edit([](auto& b) { b.push_back(0); }),
      edit([](auto& b) { b[0] = 'X'; }),
      edit([](auto& b) { b[4] = 2; }),                 // unknown version
      edit([](auto& b) { b[5] = 0; }),                 // relative path present but not flagged
      edit([](auto& b) { b[24] = 0xff; b[25] = 0xff; b[26] = 0xff; b[27] = 0xff; }),  // absolute length past the end
      edit([](auto& b) { b[32] = 'x'; }),              // absolute path not absolute
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_FALSE(AliasRecord::Decode(cases[i])) << "case " << i;
}

TEST_F(AliasRecordTest, FindsTheFileMovedWithItsBaseFolder) {
  const auto bytes = AliasRecord::Make(target, folder / "base")->Encode();
  // The recorded absolute path no longer exists, but "sub/target.txt" still holds under the new
  // base. Without a base, Resolve has nothing to join it to and must fail.
  fs::rename(folder / "base", folder / "moved");
  auto record = AliasRecord::Decode(bytes);
  EXPECT_EQ(record->Resolve(folder / "moved"), folder / "moved/sub/target.txt");
  EXPECT_FALSE(record->Resolve());
}

TEST_F(AliasRecordTest, PrefersTheRecordedFileOverAnotherAtTheRecordedPath) {
  const auto bytes = AliasRecord::Make(target, folder / "base")->Encode();
  fs::copy(folder / "base", folder / "copy", fs::copy_options::recursive);
  // Now files exist at both the recorded path and under "copy", and the recorded path must win.
  fs::remove(target);
  std::ofstream(target) << "a new file under the old name";
  auto record = AliasRecord::Decode(bytes);
  EXPECT_EQ(record->Resolve(folder / "copy"), target) << "the copy is not the recorded file";
  EXPECT_EQ(record->Resolve(), target);
  fs::remove(target);
  // Base plus relative path names the same deleted file as the absolute path, so both routes fail.
  EXPECT_FALSE(record->Resolve(folder / "base")) << "a missing file is not answered as found";
}

}  // namespace
