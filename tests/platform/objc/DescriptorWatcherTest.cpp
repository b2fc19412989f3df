#include "platform/objc/DescriptorWatcher.h"

#include "tests/support/ServeUntil.h"

#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

namespace {

// A pipe whose ends are closed with it (an end closed already is -1).
struct Pipe {
  Pipe() { EXPECT_EQ(pipe(ends), 0); }
  ~Pipe() {
    for (int end : ends)
      if (end >= 0) close(end);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  void poke() const { EXPECT_EQ(write(ends[1], "x", 1), 1); }
  void drain() const {
    char byte;
    EXPECT_EQ(read(ends[0], &byte, 1), 1);
  }
  int ends[2] = {-1, -1};
};

// The run loop keeps one watch per descriptor number. A watcher that stops from its own handler and
// closes its descriptor leaves the number free: the next descriptor given that number is served by
// its own watcher, also once the stopped one has gone.
TEST(DescriptorWatcher, OneStoppedFromItsHandlerLeavesItsNumberToTheNextDescriptor) {
  Pipe first;
  const int number = first.ends[0];
  int firstCalls = 0;
  std::unique_ptr<objc::DescriptorWatcher> stopped;
  stopped = std::make_unique<objc::DescriptorWatcher>(number, [&] {
    ++firstCalls;
    stopped->Stop();
    close(first.ends[0]);
    first.ends[0] = -1;
  });
  first.poke();
  ASSERT_TRUE(testing_support::serveUntil([&] { return firstCalls > 0; }));

  Pipe second;  // read from the number the first one had
  if (second.ends[0] != number) {
    ASSERT_EQ(dup2(second.ends[0], number), number);
    close(second.ends[0]);
    second.ends[0] = number;
  }
  int secondCalls = 0;
  objc::DescriptorWatcher next(number, [&] {
    ++secondCalls;
    second.drain();
  });
  second.poke();
  EXPECT_TRUE(testing_support::serveUntil([&] { return secondCalls == 1; }));
  stopped.reset();
  second.poke();
  EXPECT_TRUE(testing_support::serveUntil([&] { return secondCalls == 2; }));
  EXPECT_EQ(firstCalls, 1);
}

}  // namespace
