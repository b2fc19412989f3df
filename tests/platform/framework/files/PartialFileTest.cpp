#include "platform/framework/files/PartialFile.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Net::PartialFile::IsPartialName;

std::vector<std::string> names(const fs::path& folder) {
  std::vector<std::string> result;
  for (const auto& entry : fs::directory_iterator(folder)) result.push_back(entry.path().filename().string());
  std::ranges::sort(result);
  return result;
}

TEST(PartialFile, IsAHiddenMarkedSiblingThatFitsAnyTargetName) {
  const testing_support::ScratchFolder scratch("targets");
  const fs::path folder = scratch.path();
  // A short name, the longest name, and a long one whose cut would fall inside a character.
  // Appended rather than added: GCC 12 at -O2 takes the addition's copy for one out of bounds.
  for (const std::string& name :
       {std::string("Episode 1.mp3"), std::string(255, 'a'), std::string(229, 'c').append("ééé")}) {
    fs::path made;
    const int descriptor = Net::PartialFile::Make(folder / name, made);
    ASSERT_GE(descriptor, 0) << name.size();
    close(descriptor);
    EXPECT_EQ(made.parent_path(), folder);
    const std::string partial = made.filename().string();
    EXPECT_TRUE(IsPartialName(partial)) << partial;
    EXPECT_LE(partial.size(), 255u);
    const std::string kept = partial.substr(1, partial.rfind(".gullrake-partial-") - 1);
    EXPECT_TRUE(name.starts_with(kept)) << partial;
    EXPECT_TRUE(kept.size() == name.size() || (static_cast<unsigned char>(name[kept.size()]) & 0xC0) != 0x80)
        << "cut at a character boundary: " << kept.size();
    if (name.size() < 20) {
      EXPECT_EQ(kept, name);
    }
  }
}

TEST(PartialFile, OnlyMarkedNamesAreTakenForPartialFiles) {
  const struct {
    const char* name;
    bool partial;
  } cases[] = {
      {".Episode 1.mp3.gullrake-partial-aZ09xY", true},
      {"..gullrake-partial-abcdef", true},
      {".Episode 1.mp3.AbC123", false},                 // a hidden file with a random-looking suffix
      {"Episode 1.mp3.gullrake-partial-abcdef", false},  // not hidden
      {".gullrake-partial-abcdef", false},               // no name before the marker
      {".x.gullrake-partial-abcde", false},              // five characters
      {".x.gullrake-partial-abcdefg", false},            // seven
      {".x.gullrake-partial-abc_ef", false},
      {".x.gullrake-partial-abcdef.mp3", false},
      {".x.gullrake-Partial-abcdef", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPartialName(c.name), c.partial) << c.name;
}

// A partial file a running transfer holds stays; once its descriptor is closed, as it is when its
// process ends, it goes. Files of the user's that look alike, links and other kinds stay.
TEST(PartialFile, RemovesOnlyPartialFilesNoTransferHolds) {
  const testing_support::ScratchFolder scratch("downloads");
  const fs::path folder = scratch.path();
  const testing_support::ScratchFolder outsideScratch("outside");
  const fs::path outside = outsideScratch.path();
  fs::path running, ended;
  const int live = Net::PartialFile::Make(folder / "Running.mp3", running);
  const int dead = Net::PartialFile::Make(folder / "Ended.mp3", ended);
  ASSERT_GE(live, 0);
  ASSERT_GE(dead, 0);
  close(dead);
  std::ofstream(folder / ".Left.mp3.gullrake-partial-Q1w2E3") << "left by a killed run";
  std::ofstream(folder / ".Mine.mp3.AbC123") << "the user's";
  std::ofstream(folder / "Mine.gullrake-partial-abcdef") << "the user's";
  std::ofstream(outside / "target.txt") << "the user's";
  fs::create_symlink(outside / "target.txt", folder / ".Link.gullrake-partial-abcdef");
  fs::create_directory(folder / ".Folder.gullrake-partial-abcdef");
  ASSERT_EQ(mkfifo((folder / ".Pipe.gullrake-partial-abcdef").c_str(), 0600), 0);
  fs::create_directory(folder / "below");
  std::ofstream(folder / "below" / ".Deeper.gullrake-partial-abcdef") << "not in this folder";

  EXPECT_EQ(Net::PartialFile::RemoveAbandoned(folder), 2);
  std::vector<std::string> kept{".Folder.gullrake-partial-abcdef", ".Link.gullrake-partial-abcdef",
                                ".Mine.mp3.AbC123",                "Mine.gullrake-partial-abcdef",
                                ".Pipe.gullrake-partial-abcdef",   "below",
                                running.filename().string()};
  std::ranges::sort(kept);
  EXPECT_EQ(names(folder), kept);
  EXPECT_TRUE(fs::exists(outside / "target.txt"));
  EXPECT_TRUE(fs::exists(folder / "below" / ".Deeper.gullrake-partial-abcdef"));

  close(live);
  EXPECT_EQ(Net::PartialFile::RemoveAbandoned(folder), 1) << "the transfer has ended";
  EXPECT_FALSE(fs::exists(running));
  EXPECT_EQ(Net::PartialFile::RemoveAbandoned(folder / "missing"), 0);
}

}  // namespace
