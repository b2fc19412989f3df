// The archive tool: unpacking and packing through the bundle's archive program, its events, and the
// archives it refuses before writing anything.
#include "update/ZipShell.h"

#include "platform/framework/files/FolderItem.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/Sandbox.h"
#include "tests/update/TestFolder.h"
#include "tests/update/UpdateFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace update_testing;
using Tide::ZipShell;

std::shared_ptr<FolderItem> item(const fs::path& path) { return std::make_shared<FolderItem>(path); }

// Runs one ZipShell asynchronously and records in the counters and paths below how each operation
// ended. A test starts an operation, calls waitForEnd, then looks at the records. A test with
// several operations has to zero the counters in between, or waitForEnd returns at once on the
// earlier result.
class ZipShellTest : public testing::Test {
 protected:
  void SetUp() override {
    UseArchiveTool();
    shell_.Mode(Shell::Modes::Asynchronous);
    shell_.Events.DecompressCompleted = [this](ZipShell&, const std::shared_ptr<FolderItem>& zip,
                                               const std::shared_ptr<FolderItem>& folder) {
      ++completed_;
      zip_ = zip->NativePath();
      folder_ = folder->NativePath();
    };
    shell_.Events.CompressCompleted = [this](ZipShell&, const std::shared_ptr<FolderItem>& archive) {
      ++completed_;
      zip_ = archive->NativePath();
    };
    shell_.Events.Error = [this](ZipShell&) { ++errors_; };
  }

  // Returns at the first completion or error. A timeout here ends only this helper, not the test
  // that called it, so the checks after the call still run.
  void waitForEnd() {
    ASSERT_TRUE(gui_testing::pumpUntil([this] { return completed_ + errors_ > 0; }));
    EXPECT_EQ(shell_.CurrentOperation(), ZipShell::Operation::None);
  }

  fs::path folder_of(const std::string& name) { return test_.Make(name); }

  // Declared before shell_, so the shell is destroyed first and the folder object outlives it.
  TestFolder test_;
  ZipShell shell_;
  int completed_ = 0, errors_ = 0;
  std::string zip_, folder_;
};

TEST_F(ZipShellTest, UnpacksBesideTheArchiveKeepingExecutablesAndLinksInside) {
  const fs::path work = folder_of("pack");
  MakeApplication(work, "Gullrake-2.0", "gullrake", "new", work / "marker");
  fs::create_symlink("lib/x.txt", work / "Gullrake-2.0/notes");
  // The spaces and quotes in the name have to survive the way to the archive program.
  const fs::path archive = folder_of("zips") / "Gullrake 2.0 'final'.zip";
  PackFolder(work / "Gullrake-2.0", archive);

  // Without a destination the archive is unpacked into its own folder.
  shell_.Decompress(item(archive));
  // The operation is already set when Decompress returns, before any event is pumped.
  EXPECT_EQ(shell_.CurrentOperation(), ZipShell::Operation::Decompress);
  waitForEnd();
  EXPECT_EQ(completed_, 1);
  EXPECT_EQ(errors_, 0);
  EXPECT_EQ(zip_, archive.string());
  EXPECT_EQ(folder_, archive.parent_path().string());
  const fs::path unpacked = archive.parent_path() / "Gullrake-2.0";
  EXPECT_EQ(testing_support::readFile(unpacked / "lib/x.txt"), "new");
  EXPECT_NE(fs::status(unpacked / "gullrake").permissions() & fs::perms::owner_exec, fs::perms::none);
  // Compares the link's stored target, so the entry must have come out as a link and not as a copy
  // of the file.
  EXPECT_EQ(fs::read_symlink(unpacked / "notes"), "lib/x.txt");
}

TEST_F(ZipShellTest, UnpackedFilesAreWritableByTheOwnerOnlyAndCarryNoSetIDBits) {
  const struct {
    const char* name;
    // Each expected mode is the stored one masked with 0755: 06777 loses the set-ID bits and the
    // write bits of group and others, 0666 becomes 0644, and 0700 stays as it is.
    unsigned mode, unpacked;
  } cases[] = {
      {"App/setid", 06777, 0755},
      {"App/sticky", 01755, 0755},
      {"App/shared.txt", 0666, 0644},
      {"App/group-run", 0775, 0755},
      {"App/plain.txt", 0644, 0644},
      {"App/private", 0700, 0700},
  };
  std::vector<ZipEntry> entries;
  for (const auto& c : cases) entries.push_back({c.name, "x", false, c.mode});
  const fs::path work = folder_of("modes");
  MakeZip(work / "modes.zip", entries);
  shell_.Decompress(item(work / "modes.zip"), item(work / "out"));
  waitForEnd();
  ASSERT_EQ(completed_, 1);
  // Compares modes as octal text so that a failure prints them in the usual form. The mask passed
  // below keeps the set-ID and sticky bits, so one left over would show.
  auto octal = [](unsigned mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", mode);
    return std::string(text);
  };
  for (const auto& c : cases)
    EXPECT_EQ(octal(static_cast<unsigned>(fs::status(work / "out" / c.name).permissions() & fs::perms::mask)),
              octal(c.unpacked))
        << c.name;
}

TEST_F(ZipShellTest, RefusesArchivesWithEntriesLeadingOutsideAndWritesNothing) {
  struct Case {
    const char* what;
    std::vector<ZipEntry> entries;
  };
  // Paths are judged by where they lead from the destination. App/../../escaped.txt ends one level
  // above it. The link App/up to lib/../../.. goes from App into lib, back to App, to the
  // destination, then above it. The harmless entries that come first show that the whole archive
  // is examined before anything is written.
  const std::vector<Case> cases{
      {"a parent-folder step", {{"App/ok.txt", "x"}, {"App/../../escaped.txt", "x"}}},
      {"a leading parent step", {{"../escaped.txt", "x"}}},
      {"an absolute name", {{"/tmp/escaped.txt", "x"}}},
      {"a link to an absolute path", {{"App/home", "/etc", true}}},
      {"a link climbing out", {{"App/up", "../..", true}}},
      {"a link climbing out after a good one", {{"App/lib", "x", true}, {"App/up", "lib/../../..", true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    completed_ = errors_ = 0;
    const fs::path work = folder_of("evil");
    MakeZip(work / "evil.zip", c.entries);
    const fs::path destination = work / "inner/decompressed";
    // The parent exists beforehand, so a file written one level above the destination would have a
    // folder to land in and be found by the checks below.
    fs::create_directories(destination.parent_path());
    shell_.Decompress(item(work / "evil.zip"), item(destination));
    waitForEnd();
    EXPECT_EQ(errors_, 1);
    EXPECT_EQ(completed_, 0);
    // An empty destination folder is allowed; only its contents matter.
    EXPECT_TRUE(!fs::exists(destination) || fs::is_empty(destination)) << "nothing is unpacked";
    EXPECT_FALSE(fs::exists(work / "escaped.txt"));
    EXPECT_FALSE(fs::exists(work / "inner/escaped.txt"));
    EXPECT_FALSE(fs::exists("/tmp/escaped.txt"));
  }
}

TEST_F(ZipShellTest, ADamagedOrMissingArchiveIsAnErrorOnly) {
  const fs::path work = folder_of("damaged");
  // Begins with the signature of a zip entry but has no valid archive behind it, so a look at the
  // first bytes alone would not tell.
  WriteFile(work / "not.zip", "PK\x03\x04 this is no archive");
  for (const fs::path& archive : {work / "not.zip", work / "missing.zip"}) {
    completed_ = errors_ = 0;
    shell_.Decompress(item(archive), item(work / "out"));
    waitForEnd();
    EXPECT_EQ(errors_, 1) << archive;
    EXPECT_EQ(completed_, 0) << archive;
  }
}

// The archive is named after the source with .zip added to the full name, so x.txt becomes
// x.txt.zip and keeps its own extension.
TEST_F(ZipShellTest, PacksIntoAFolderOrBesideTheSourceAndListsTheFirstEntry) {
  const fs::path work = folder_of("compress");
  const fs::path source = MakeApplication(work, "My App", "run", "packed", work / "marker");
  const fs::path into = folder_of("into");
  shell_.Compress(item(source), item(into));
  waitForEnd();
  EXPECT_EQ(completed_, 1);
  EXPECT_EQ(zip_, (into / "My App.zip").string());
  EXPECT_EQ(shell_.ContentsOf(item(into / "My App.zip")), "My App") << "the folder entry without its /";

  // Zeroed so that waitForEnd waits for the second archive; zip_ would otherwise still hold the
  // first path.
  completed_ = 0;
  shell_.Compress(item(source / "lib/x.txt"));
  waitForEnd();
  EXPECT_EQ(zip_, (source / "lib/x.txt.zip").string());
  // The entry is the bare file name, without the folders that lead to the source.
  EXPECT_EQ(shell_.ContentsOf(item(source / "lib/x.txt.zip")), "x.txt");
}

// Execute runs a command that is neither packing nor unpacking: success raises none of the three
// events, failure raises Error.
TEST_F(ZipShellTest, ACommandOfItsOwnRaisesOnlyItsFailure) {
  shell_.Execute("true");
  // waitForEnd cannot serve here, as it waits for an event and a successful command brings none.
  ASSERT_TRUE(gui_testing::pumpUntil([this] { return !shell_.IsRunning(); }));
  // One more round of events lets a late one arrive before the counters are checked.
  gui_testing::pump();
  EXPECT_EQ(completed_ + errors_, 0);
  shell_.Execute("false");
  waitForEnd();
  EXPECT_EQ(errors_, 1);
  EXPECT_EQ(completed_, 0);
}

}  // namespace
