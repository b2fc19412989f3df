/*
 * Runs file write streams against a real scratch folder. The fixture puts "old content" in a
 * target file, and the tests open a stream on that path, write, and close or drop it. They then
 * read the file back and count the folder's entries, which shows both when the new bytes arrive
 * and whether a temporary file stays behind. The stream's status and return values are checked
 * along the way, for refused paths too.
 */
#include "tests/platform/cf/Owned.h"
#include "tests/support/ScratchFolder.h"

#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using cftest::own;
using cftest::Owned;

class CFWriteStreamTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = scratch_.path();
    target_ = folder_ / "file.txt";
    std::ofstream(target_) << "old content";
  }

  // Reads target_ at the time of the call, so a test can point it elsewhere first. The NSURL is
  // passed as a CFURLRef by a plain cast, as the two types are bridged.
  Owned<CFWriteStreamRef> stream() {
    id url = objc::send<id, "fileURLWithPath:">(objc::cls<"NSURL">(), objc::string(target_.string()));
    return own(CFWriteStreamCreateWithFile(nullptr, reinterpret_cast<CFURLRef>(url)));
  }

  static CFIndex write(CFWriteStreamRef stream, const std::string& text) {
    return CFWriteStreamWrite(stream, reinterpret_cast<const uint8_t*>(text.data()), static_cast<CFIndex>(text.size()));
  }

  std::string content() const {
    std::ifstream in(target_, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

  // Counts direct children only. A result of 1 means that nothing but the target is in the folder.
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_), {}));
  }

  testing_support::ScratchFolder scratch_{"streams"};
  std::filesystem::path folder_;
  std::filesystem::path target_;
};

TEST_F(CFWriteStreamTest, ReplacesTheFileOnlyWhenClosed) {
  auto file = stream();
  ASSERT_TRUE(CFWriteStreamOpen(file.get()));
  EXPECT_EQ(write(file.get(), "new"), 3);
  // The three bytes were accepted, yet a reader of the path still sees the old file until the
  // close.
  EXPECT_EQ(content(), "old content");
  CFWriteStreamClose(file.get());
  EXPECT_EQ(content(), "new");
  EXPECT_EQ(entries(), 1u);
  EXPECT_EQ(write(file.get(), "late"), -1);
}

TEST_F(CFWriteStreamTest, TheStatusTellsWhetherTheFileWasReplaced) {
  auto file = stream();
  EXPECT_EQ(CFWriteStreamGetStatus(file.get()), kCFStreamStatusNotOpen);
  ASSERT_TRUE(CFWriteStreamOpen(file.get()));
  EXPECT_EQ(CFWriteStreamGetStatus(file.get()), kCFStreamStatusOpen);
  write(file.get(), "new");
  CFWriteStreamClose(file.get());
  EXPECT_EQ(CFWriteStreamGetStatus(file.get()), kCFStreamStatusClosed);

  // A folder in the file's place: the rename fails on close.
  std::filesystem::remove(target_);
  std::filesystem::create_directory(target_);
  auto onFolder = stream();
  ASSERT_TRUE(CFWriteStreamOpen(onFolder.get()));
  write(onFolder.get(), "lost");
  CFWriteStreamClose(onFolder.get());
  // Closing returns no result, so the status is where the caller learns that the data did not
  // reach its place.
  EXPECT_EQ(CFWriteStreamGetStatus(onFolder.get()), kCFStreamStatusError);
  EXPECT_TRUE(std::filesystem::is_directory(target_));
  // The one entry is the folder standing at the target path: the failed close left no temporary
  // file.
  EXPECT_EQ(entries(), 1u);
  EXPECT_EQ(CFWriteStreamGetStatus(nullptr), kCFStreamStatusError);
  std::filesystem::remove(target_);
}

TEST_F(CFWriteStreamTest, AStreamReleasedUnclosedLeavesTheOldContent) {
  auto file = stream();
  ASSERT_TRUE(CFWriteStreamOpen(file.get()));
  write(file.get(), "half");
  // Drops the test's reference without a close, which must discard the four bytes written rather
  // than commit them.
  file.reset();
  EXPECT_EQ(content(), "old content");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(CFWriteStreamTest, AppendsWhenAsked) {
  auto file = stream();
  EXPECT_TRUE(CFWriteStreamSetProperty(file.get(), kCFStreamPropertyAppendToFile, kCFBooleanTrue));
  EXPECT_FALSE(CFWriteStreamSetProperty(file.get(), cftest::string("other").get(), kCFBooleanTrue));
  ASSERT_TRUE(CFWriteStreamOpen(file.get()));
  // The mode is fixed once the stream is open. Had this late change taken effect, the old text
  // would be missing from the result below.
  EXPECT_FALSE(CFWriteStreamSetProperty(file.get(), kCFStreamPropertyAppendToFile, kCFBooleanFalse));
  write(file.get(), ", more");
  CFWriteStreamClose(file.get());
  EXPECT_EQ(content(), "old content, more");
}

TEST_F(CFWriteStreamTest, RefusesWhatCannotBeAFile) {
  // The parent folder does not exist. Creating the stream still succeeds, and the failure shows
  // only at open.
  target_ = folder_ / "missing" / "file.txt";
  auto file = stream();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(CFGetTypeID(file.get()), CFWriteStreamGetTypeID());
  EXPECT_FALSE(CFWriteStreamOpen(file.get()));
  EXPECT_EQ(write(file.get(), "x"), -1);
  // A property list written to the unopened stream reports 0 bytes, where the plain write above
  // reports -1.
  EXPECT_EQ(CFPropertyListWrite(kCFBooleanTrue, file.get(), kCFPropertyListXMLFormat_v1_0, 0, nullptr), 0);
  id web = objc::send<id, "URLWithString:">(objc::cls<"NSURL">(), objc::string("http://example.org/x"));
  EXPECT_EQ(CFWriteStreamCreateWithFile(nullptr, reinterpret_cast<CFURLRef>(web)), nullptr);
}

}  // namespace
