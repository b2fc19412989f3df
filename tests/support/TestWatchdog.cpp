/*
 * Runs one thread that sleeps until the current test's deadline; the test callbacks set or clear
 * the running name under the mutex and wake it to look again. An empty name means no test is
 * running and no deadline counts.
 */
#include "tests/support/TestWatchdog.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace testing_support {

// watcher_ is declared last, so the state its thread reads is already constructed.
TestWatchdog::TestWatchdog(std::chrono::seconds ceiling, std::function<std::string()> showing)
    : ceiling_(ceiling), showing_(std::move(showing)), watcher_([this] { watch(); }) {}

TestWatchdog::~TestWatchdog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_one();
  watcher_.join();
}

void TestWatchdog::OnTestStart(const testing::TestInfo& test) {
  {
    std::lock_guard lock(mutex_);
    running_ = std::string(test.test_suite_name()) + "." + test.name();
    deadline_ = std::chrono::steady_clock::now() + ceiling_;
  }
  changed_.notify_one();
}

void TestWatchdog::OnTestEnd(const testing::TestInfo&) {
  {
    std::lock_guard lock(mutex_);
    running_.clear();
  }
  changed_.notify_one();
}

void TestWatchdog::watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    // Name and clock are checked again after a timeout, because the test may have ended or another
    // begun before the lock was regained.
    if (running_.empty()) {
      changed_.wait(lock);
    } else if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && !running_.empty() &&
               std::chrono::steady_clock::now() >= deadline_) {
      // On standard output, with the test's own: a parent that runs the test alone reads it there.
      std::printf("\n[  TIMEOUT ] %s did not end within %lld s\n%s", running_.c_str(),
                  static_cast<long long>(ceiling_.count()), showing_().c_str());
      // quick_exit need not flush stdio, so the report could be lost without this.
      std::fflush(stdout);
      std::quick_exit(124);
    }
  }
}

}  // namespace testing_support
