#include "platform/framework/files/FileLock.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <csignal>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;

// Whether a new process could take the lock on `file`: another process's view of it.
bool freeForAnotherProcess(const fs::path& file) {
  const pid_t child = fork();
  if (child == 0) _exit(FileLock(file).Held() ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FileLock, IsHeldByOneHolderUntilReleased) {
  const testing_support::ScratchFolder scratch("lock");
  const fs::path file = scratch.path() / "app.lock";
  {
    FileLock first(file);
    ASSERT_TRUE(first.Held());
    EXPECT_FALSE(first.HeldElsewhere());
    struct stat made {};
    ASSERT_EQ(lstat(file.c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0600u);

    // A second lock, in this process as in another, finds it held.
    FileLock second(file);
    EXPECT_FALSE(second.Held());
    EXPECT_TRUE(second.HeldElsewhere());
    EXPECT_FALSE(freeForAnotherProcess(file));
  }
  EXPECT_TRUE(freeForAnotherProcess(file));
  FileLock again(file);
  EXPECT_TRUE(again.Held());
}

TEST(FileLock, KeptUntilExitOutlivesItsObject) {
  const testing_support::ScratchFolder scratch("lock");
  const fs::path file = scratch.path() / "kept.lock";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    // The child keeps its lock, says so and waits for the parent to look.
    auto lock = std::make_unique<FileLock>(file);
    const char held = lock->Held() ? 'y' : 'n';
    lock->KeepUntilExit();
    lock.reset();
    if (write(ready[1], &held, 1) != 1) _exit(2);
    pause();
    _exit(0);
  }
  close(ready[1]);
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  close(ready[0]);
  EXPECT_EQ(held, 'y');
  EXPECT_TRUE(FileLock(file).HeldElsewhere());
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // The system let go of it with the process.
  EXPECT_TRUE(FileLock(file).Held());
}

TEST(FileLock, WhatCannotBeOpenedIsHeldByNone) {
  const testing_support::ScratchFolder scratch("lock");
  fs::create_directory(scratch.path() / "folder");
  std::ofstream(scratch.path() / "target") << "x";
  fs::create_symlink(scratch.path() / "target", scratch.path() / "link");
  for (const fs::path& file : {scratch.path() / "missing" / "app.lock", scratch.path() / "folder",
                               scratch.path() / "link", fs::path()}) {
    FileLock lock(file);
    EXPECT_FALSE(lock.Held()) << file;
    EXPECT_FALSE(lock.HeldElsewhere()) << file;
  }
  EXPECT_FALSE(fs::exists(scratch.path() / "missing"));
}

}  // namespace
