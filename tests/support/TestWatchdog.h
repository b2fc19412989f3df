// Ends the test process when one test runs past its ceiling, naming the test and saying what the
// process was showing (a modal box waiting for a person, say): the executables run whole, so a
// hanging test would otherwise hold up every test after it until the runner's limit.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class TestWatchdog : public testing::EmptyTestEventListener {
 public:
  // `showing` answers, on the watchdog's thread, what the process shows (empty: nothing to tell).
  TestWatchdog(std::chrono::seconds ceiling, std::function<std::string()> showing);
  ~TestWatchdog() override;
  TestWatchdog(const TestWatchdog&) = delete;
  TestWatchdog& operator=(const TestWatchdog&) = delete;

  void OnTestStart(const testing::TestInfo& test) override;
  void OnTestEnd(const testing::TestInfo& test) override;

 private:
  void watch();

  const std::chrono::seconds ceiling_;
  const std::function<std::string()> showing_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string running_;
  std::chrono::steady_clock::time_point deadline_;
  bool stopping_ = false;
  std::thread watcher_;
};

}  // namespace testing_support
