// The look-up of running applications by bundle identifier over other programs' processes: bundles
// that change while their program runs, and processes that cannot be read.
#include "native/system/NSRunningApplication.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Cocoa::NSRunningApplication;
using testing_support::ChildProcess;

// A program started from `bundle`: a copy of the shell that says "ready" once it runs there and then
// waits for its input to end.
std::unique_ptr<ChildProcess> startIn(const fs::path& bundle) {
  const fs::path program = bundle / "Tools" / "waiter";
  fs::create_directories(program.parent_path());
  fs::copy_file(fs::canonical("/bin/sh"), program);
  auto child = std::make_unique<ChildProcess>(
      std::vector<std::string>{program.string(), "-c", "echo ready; read line"});
  EXPECT_EQ(child->readLine(), "ready");
  return child;
}

void writeInfo(const fs::path& bundle, const std::string& file, const std::string& content) {
  fs::create_directories((bundle / file).parent_path());
  std::ofstream(bundle / file) << content;
}

std::string identifiedAs(const std::string& identifier) {
  return "{ CFBundleIdentifier = \"" + identifier + "\"; }";
}

std::int64_t pidFound(const std::string& identifier) {
  const auto found = NSRunningApplication::RunningApplication(identifier);
  return found == nullptr ? -1 : found->ProcessIdentifier();
}

// An update replaces a bundle at its path while the old program may still run: each look-up reads
// the bundle as it is then.
TEST(RunningApplicationLookUp, ABundleReplacedAtItsPathAnswersItsNewIdentifier) {
  const testing_support::ScratchFolder scratch("lookup");
  const fs::path bundle = scratch / "Replaced.app";
  writeInfo(bundle, "Resources/Info-gnustep.plist", identifiedAs("com.example.lookup.old"));
  auto old = startIn(bundle);
  EXPECT_EQ(pidFound("com.example.lookup.old"), old->pid());
  EXPECT_EQ(NSRunningApplication::RunningApplication(old->pid())->BundleIdentifier(), "com.example.lookup.old");
  old->stop();
  EXPECT_EQ(pidFound("com.example.lookup.old"), -1) << "an ended process is found no more";

  fs::remove_all(bundle);
  writeInfo(bundle, "Resources/Info-gnustep.plist", identifiedAs("com.example.lookup.new"));
  auto replaced = startIn(bundle);
  EXPECT_EQ(pidFound("com.example.lookup.new"), replaced->pid());
  EXPECT_EQ(pidFound("com.example.lookup.old"), -1);
  EXPECT_EQ(NSRunningApplication::RunningApplication(replaced->pid())->BundleIdentifier(), "com.example.lookup.new");
}

// Processes whose bundle cannot be read are skipped: the look-up answers, nothing reaches the
// unhandled-exception handler, and a readable bundle among them is still found.
TEST(RunningApplicationLookUp, ProcessesWhoseBundleCannotBeReadAreSkipped) {
  const testing_support::ScratchFolder scratch("lookup");
  struct Odd {
    const char* bundle;
    const char* file;     // nullptr: no information file
    const char* content;  // nullptr: a folder in its place
  };
  const Odd odd[] = {
      {"NoInformation.app", nullptr, nullptr},
      {"NotAList.app", "Resources/Info-gnustep.plist", "{ this is = not a list"},
      {"Truncated.app", "Resources/Info-gnustep.plist", "<?xml version=\"1.0\"?><plist><dict><key>CFBundle"},
      {"Binary.app", "Resources/Info-gnustep.plist", "bplist00\xd1\x01\x02"},
      {"FolderInPlace.app", "Resources/Info-gnustep.plist", nullptr},
      {"NotText.app", "Info.plist", "\xff\xfe{"},
      {"IdentifierNotText.app", "Info.plist", "{ CFBundleIdentifier = (com, example); }"},
      {"\xff\xfe Not UTF-8.app", "Info.plist", "{ CFBundleIdentifier = \"com.example.lookup.odd\"; }"},
  };
  std::vector<std::unique_ptr<ChildProcess>> running;
  for (const auto& each : odd) {
    const fs::path bundle = scratch / each.bundle;
    if (each.file != nullptr && each.content == nullptr) fs::create_directories(bundle / each.file);
    else if (each.file != nullptr) writeInfo(bundle, each.file, each.content);
    running.push_back(startIn(bundle));
  }
  // A program whose bundle has been deleted under it.
  const fs::path deleted = scratch / "Deleted.app";
  writeInfo(deleted, "Resources/Info-gnustep.plist", identifiedAs("com.example.lookup.deleted"));
  running.push_back(startIn(deleted));
  fs::remove_all(deleted);
  // An ended child not yet reaped.
  const pid_t zombie = ::fork();
  if (zombie == 0) ::_exit(0);
  siginfo_t ended{};
  ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(zombie), &ended, WEXITED | WNOWAIT), 0);
  const fs::path readable = scratch / "Readable.app";
  writeInfo(readable, "Resources/Info-gnustep.plist", identifiedAs("com.example.lookup.readable"));
  auto found = startIn(readable);

  EXPECT_EQ(pidFound("com.example.lookup.readable"), found->pid());
  EXPECT_EQ(pidFound("com.example.lookup.deleted"), -1);
  EXPECT_EQ(pidFound("com"), -1);
  // A program that has ended since the last look-up.
  running.front()->stop();
  EXPECT_EQ(pidFound("com.example.lookup.readable"), found->pid());
  ::waitpid(zombie, nullptr, 0);
}

}  // namespace
